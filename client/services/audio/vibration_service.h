/*
 * Declares the vibration settings and the service that plays them. The configuration holds three
 * strengths and a type for each game event, and joins the latter into a map in `Initialize`. The
 * service resolves an event to a type and a type to a strength. Light, medium and heavy all go
 * through `InvokeAndroidCustom`, while the combo has its own call.
 */
#pragma once

#include "base/ordered_map.h"
#include "engine/container/injected.h"

namespace Platform {
class IVibrator;
}

namespace Code::Services {

class IGameOptions;

// `None` is a valid setting that does nothing, and `Combo` plays a pattern, so neither has a
// force.
enum class VibrationType { None, Light, Medium, Heavy, Combo };
// A new event needs a field in `VibrationConfig` and an entry in the map that its `Initialize`
// builds; without the entry it is silently ignored.
enum class VibrationEvent { MeleeAttack, RangeAttack, TakeDamage, Death, Explosion };

/// A force is a duration in milliseconds.
class IVibrationConfig {
public:
    virtual ~IVibrationConfig() = default;

    virtual int LightForce() const = 0;
    virtual int MediumForce() const = 0;
    virtual int HeavyForce() const = 0;
    /// Empty until `Initialize`.
    virtual const Base::OrderedMap<VibrationEvent, VibrationType>& TypeByEvent() const = 0;
    // Must be called before events are invoked. Direct calls by type work without it, since they
    // read the forces and not the map.
    virtual void Initialize() = 0;
};

class VibrationConfig final : public IVibrationConfig {
public:
    static void Describe(Engine::Schema<VibrationConfig>& schema);

    int LightForce() const override { return _lightForce; }
    int MediumForce() const override { return _mediumForce; }
    int HeavyForce() const override { return _heavyForce; }
    const Base::OrderedMap<VibrationEvent, VibrationType>& TypeByEvent() const override { return _typeByEvent; }
    void Initialize() override;

private:
    int _lightForce = 0;
    int _mediumForce = 0;
    int _heavyForce = 0;
    // An event left out of the configuration stays at `None` and so does not vibrate.
    VibrationType _meleeAttack = VibrationType::None;
    VibrationType _rangeAttack = VibrationType::None;
    VibrationType _takeDamage = VibrationType::None;
    VibrationType _death = VibrationType::None;
    VibrationType _explosion = VibrationType::None;
    Base::OrderedMap<VibrationEvent, VibrationType> _typeByEvent;
};

/// Vibrates the device, while the player's option allows it.
class IVibrationService {
public:
    virtual ~IVibrationService() = default;

    virtual void Invoke(VibrationEvent event) = 0;
    virtual void Invoke(VibrationType type) = 0;
    virtual void InvokeLight() = 0;
    virtual void InvokeMedium() = 0;
    virtual void InvokeHeavy() = 0;
    virtual void InvokeCombo() = 0;
    // Takes a duration directly, past the configured forces but still subject to the player's
    // option.
    virtual void InvokeAndroidCustom(int force) = 0;
};

class VibrationService final : public IVibrationService {
public:
    static void Describe(Engine::Schema<VibrationService>& schema);

    void Invoke(VibrationEvent event) override;
    void Invoke(VibrationType type) override;
    void InvokeLight() override { InvokeAndroidCustom(_config->LightForce()); }
    void InvokeMedium() override { InvokeAndroidCustom(_config->MediumForce()); }
    void InvokeHeavy() override { InvokeAndroidCustom(_config->HeavyForce()); }
    void InvokeCombo() override;
    void InvokeAndroidCustom(int force) override;

private:
    Engine::Injected<IGameOptions> _gameOptions;
    Engine::Injected<IVibrationConfig> _config;
    Engine::Injected<Platform::IVibrator> _vibrator;
};

}  // namespace Code::Services

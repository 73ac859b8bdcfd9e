#pragma once

namespace Platform {

/// The device's vibration motor. Main thread only.
class IVibrator {
public:
    virtual ~IVibrator() = default;

    virtual void Initialize() = 0;
    virtual void Vibrate(int milliseconds) = 0;
    /// Plays a fixed short pattern once.
    virtual void VibratePattern() = 0;
};

/// For a device that has no motor.
class AbsentVibrator final : public IVibrator {
public:
    void Initialize() override {}
    void Vibrate(int) override {}
    void VibratePattern() override {}
};

}  // namespace Platform

#pragma once

#include <string>

#include "engine/container/injected.h"
#include "engine/data/data_event.h"
#include "engine/graphics/color.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace Engine {
class SphereCollider;
class SpriteRenderer;
class WorldText;
}  // namespace Engine
namespace Code::Services {
class IHammerCurrencyProvider;
}

namespace Code::Meta {

class IBuildingService;

class IBuildingItem {
public:
    virtual ~IBuildingItem() = default;

    /// Saves hold it, so a building keeps its index for good.
    virtual int Index() const = 0;
    virtual Engine::Vector3 Position() const = 0;
    virtual int Price() const = 0;
    virtual bool IsBuilt() const = 0;
    virtual bool IsLock() const = 0;
    /// Whether it costs one rewarded ad in place of hammers.
    virtual bool IsAdsPrice() const = 0;
    virtual const std::string& Name() const = 0;

    virtual void FinishBuild() = 0;
    virtual void StopBuild() = 0;
    virtual void SetLock(bool value) = 0;
};

/// A plot, which asks to be bought once the player has stood on it for `_buildingDuration` seconds.
class BuildingItem final : public Engine::Component, public IBuildingItem {
public:
    static void Describe(Engine::Schema<BuildingItem>& schema);

    int Index() const override { return _index; }
    Engine::Vector3 Position() const override { return GetNode().Position(); }
    int Price() const override { return _price; }
    bool IsBuilt() const override { return _isBuilt; }
    bool IsLock() const override { return _isLock; }
    bool IsAdsPrice() const override { return _isAdsPrice; }
    const std::string& Name() const override { return _name; }
    bool IsBuilding() const { return _isBuilding; }

    void FinishBuild() override;
    void StopBuild() override;
    void SetLock(bool value) override;
    /// Colours the price red.
    void OnNoStars() const;

private:
    void OnCreate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& /*other*/) override { StopBuild(); }
    void Update() override;

    int _index = 0;
    std::string _name;
    int _price = 0;
    bool _isAdsPrice = false;
    float _buildingDuration = 3;
    /// One unit across; it is scaled to the trigger.
    Engine::Ref<Engine::SpriteRenderer> _activeZone;
    Engine::Ref<Engine::SpriteRenderer> _fill;
    Engine::Ref<Engine::WorldText> _priceText;
    Engine::Ref<Engine::Node> _buildVisual;
    Engine::Ref<Engine::Node> _buildingContainer;
    Engine::Ref<Engine::Node> _adsPriceContainer;
    Engine::Ref<Engine::Node> _hammerPriceContainer;
    Engine::Ref<Engine::Node> _lockContainer;
    Engine::DataEvent<> _onStartBuilding;
    Engine::DataEvent<> _onStopBuilding;

    Engine::Injected<Services::IHammerCurrencyProvider> _hammerCurrencyProvider;
    Engine::Injected<IBuildingService> _buildingService;

    Engine::Ref<Engine::SphereCollider> _collider;
    Engine::Color _defaultPriceColor;
    float _startBuildingTime = 0;
    bool _isBuilt = false;
    bool _isLock = false;
    bool _isBuilding = false;
};

}  // namespace Code::Meta

#pragma once

#include "engine/scene/component.h"

namespace Engine {
class RectTransform;
}

namespace Code::Battle {

/// An arrow on a ring around the own character, pointing at a target that is too far away to see.
class MarkerBase : public Engine::Component {
public:
    /// Canvas units to a world unit.
    static constexpr float WORLD_CANVAS_SCALE = 100;

    static void Describe(Engine::Schema<MarkerBase>& schema);

    /// Null when there is none.
    Engine::Node* Target() const { return _target.Get(); }

protected:
    virtual void OnAwake() {}
    /// Looks the target up.
    virtual void UpdateInfo() = 0;

    float DistanceTo(const Engine::Node& node) const;

    Engine::Ref<Engine::Node> _target;

private:
    void OnCreate() final;
    void Update() final;
    void PlaceIcon() const;

    bool _updatable = true;
    Engine::Ref<Engine::Node> _myCharacter;
    Engine::Ref<Engine::RectTransform> _markerContainer;
    float _updateMarkerInfoDelay = 0;
    /// Points down the screen when it isn't turned.
    Engine::Ref<Engine::RectTransform> _icon;

    float _lastMarkerInfoUpdateTime = 0;
    Engine::Vector2 _iconSize{0};
    Engine::Vector2 _regionSize{0};
};

/// Rooms launch no raft, so this never shows.
class NearestRaftMarker final : public MarkerBase {
public:
    Engine::Node* GetNearestRaftTransform() const { return nullptr; }

private:
    void UpdateInfo() override { _target = nullptr; }
};

}  // namespace Code::Battle

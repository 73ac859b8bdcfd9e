/*
 * Shows an icon on a ring while the target is far off and hides it otherwise. Derived classes find
 * the target in UpdateInfo, which runs no more often than the delay allows; the distance check and
 * the placing run on every update with the last target found.
 */
#include "client/battle/markers/marker_base.h"

#include "engine/engine.h"
#include "engine/ui/ui.h"

namespace Code::Battle {

void MarkerBase::Describe(Engine::Schema<MarkerBase>& schema) {
    schema.Field("_updatable", &MarkerBase::_updatable)
        .Field("_myCharacter", &MarkerBase::_myCharacter)
        .Field("_markerContainer", &MarkerBase::_markerContainer)
        .Field("_updateMarkerInfoDelay", &MarkerBase::_updateMarkerInfoDelay)
        .Field("_icon", &MarkerBase::_icon);
}

void MarkerBase::OnCreate() {
    _iconSize = _icon->Size();
    _regionSize = _markerContainer->Size();
    OnAwake();
}

void MarkerBase::Update() {
    const float now = GetClock().Time();
    if (_updatable && now > _lastMarkerInfoUpdateTime + _updateMarkerInfoDelay) {
        UpdateInfo();
        _lastMarkerInfoUpdateTime = now;
    }

    // Compared in canvas units: with a region 800 wide and an icon 50 high, the icon shows from
    // 900 on, which is 9 world units. Without a target it stays hidden.
    const bool isFar = _target && DistanceTo(*_target) * WORLD_CANVAS_SCALE >= _regionSize.x + 2 * _iconSize.y;
    _icon->GetNode().SetActive(isFar);
    if (isFar) PlaceIcon();
}

float MarkerBase::DistanceTo(const Engine::Node& node) const {
    return glm::distance(_myCharacter->Position(), node.Position());
}

void MarkerBase::PlaceIcon() const {
    // The camera looks towards -z, so both of the ring's axes run against the world's.
    const Engine::Vector3 away = Engine::Normalized(_myCharacter->Position() - _target->Position());
    // A target straight along +x gives an `away` of (-1, 0, 0) and puts the icon at minus half the
    // region's width.
    _icon->SetAnchoredPosition(Engine::Vector2(away.x, away.z) * _regionSize / 2.0f);

    // A bearing turns clockwise, and a picture the other way.
    const float bearing = Engine::ToEuler(Engine::LookRotation(-away)).y;
    _icon->GetNode().SetLocalEulerAngles({0, 0, -bearing});
}

}  // namespace Code::Battle

#include "client/meta/farm/zoom_steady_sign.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/graphics/camera.h"

namespace Code::Meta {

void ZoomSteadySign::Describe(Engine::Schema<ZoomSteadySign>& schema) {
    schema.Field("_nearestSize", &ZoomSteadySign::_nearestSize);
}

void ZoomSteadySign::LateUpdate() {
    const Engine::Camera* camera = Engine::Camera::Main(GetWorld());
    if (!camera || _nearestSize <= 0) return;
    // Set only on a change: each setting makes the sign's whole subtree work its place out again.
    const Engine::Vector3 scale = _scale * std::max(1.0f, camera->OrthographicSize() / _nearestSize);
    if (scale != GetNode().LocalScale()) GetNode().SetLocalScale(scale);
}

}  // namespace Code::Meta

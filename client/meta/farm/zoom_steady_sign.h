#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Code::Meta {

/// Grows a sign as the camera draws back, so that its words stay as large on the screen as at the nearest view.
class ZoomSteadySign final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ZoomSteadySign>& schema);

private:
    void OnCreate() override { _scale = GetNode().LocalScale(); }
    void LateUpdate() override;

    /// The camera's size at which the sign has its own scale; nearer views leave it so.
    float _nearestSize = 7.2f;
    Engine::Vector3 _scale{1};
};

}  // namespace Code::Meta

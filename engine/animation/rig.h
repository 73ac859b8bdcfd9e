#pragma once

#include <span>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/scene/node.h"

namespace Engine {

/// Ties a controller's parts to all the nodes of those names below a root, shown or hidden, and remembers how each was
/// placed. A part that the rig lacks is left out.
class Rig {
public:
    Rig(const AnimatorController& controller, Node& root);
    ~Rig();

    /// Writes only what has changed since the last pose, so code may set whatever no clip is moving.
    void Apply(std::span<const float> pose);

private:
    class Part;

    void Bind(const AnimatorController& controller, Node& node, std::string_view name);

    std::vector<Part> _parts;
};

}  // namespace Engine

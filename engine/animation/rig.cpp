#include "engine/animation/rig.h"

#include <array>

namespace Engine {
namespace {

using Property = AnimatorController::Property;
using enum Property;

constexpr std::size_t kPropertyCount = static_cast<std::size_t>(Property::Sprite) + 1;

constexpr unsigned Bit(Property property) {
    return 1u << static_cast<unsigned>(property);
}

}  // namespace

class Rig::Part {
public:
    Part(const AnimatorController& controller, std::size_t part, Node& node)
        : _node(node),
          _position(node.LocalPosition()),
          _angles(node.LocalEulerAngles()),
          _scale(node.LocalScale()),
          _active(node.ActiveSelf()) {
        // Code hides a node by shrinking it to nothing before its clip pops it in.
        if (_scale == Vector3(0)) _scale = Vector3(1);
        for (std::size_t i = 0; i < kPropertyCount; ++i) {
            _values[i] = AnimatorController::Channel{part, static_cast<Property>(i)}.RestValue();
        }
        for (std::size_t i = 0; i < controller.Channels.size(); ++i) {
            if (controller.Channels[i].Part == part) _channels.emplace_back(i, controller.Channels[i].What);
        }
    }

    void Apply(std::span<const float> pose) {
        Node* node = _node.Get();
        if (!node) return;
        const unsigned changed = Take(pose);

        if (changed & (Bit(X) | Bit(Y) | Bit(Z))) node->SetLocalPosition(_position + Vector3(Of(X), Of(Y), Of(Z)));
        if (changed & Bit(Rotation)) node->SetLocalEulerAngles(_angles + Vector3(0, 0, Of(Rotation)));
        if (changed & (Bit(ScaleX) | Bit(ScaleY))) node->SetLocalScale(_scale * Vector3(Of(ScaleX), Of(ScaleY), 1));
        if (changed & Bit(Active)) node->SetActive(Of(Active) < 0 ? _active : Of(Active) > 0);
    }

private:
    float Of(Property property) const { return _values[static_cast<std::size_t>(property)]; }

    /// Gives the bits of the properties that have changed.
    unsigned Take(std::span<const float> pose) {
        unsigned changed = 0;
        for (const auto& [channel, property] : _channels) {
            float& value = _values[static_cast<std::size_t>(property)];
            if (std::exchange(value, pose[channel]) != pose[channel]) changed |= Bit(property);
        }
        return changed;
    }

    Ref<Node> _node;
    std::vector<std::pair<std::size_t, Property>> _channels;
    std::array<float, kPropertyCount> _values{};

    Vector3 _position;
    Vector3 _angles;
    Vector3 _scale;
    bool _active;
};

Rig::Rig(const AnimatorController& controller, Node& root) {
    Bind(controller, root, ".");
}

Rig::~Rig() = default;

void Rig::Bind(const AnimatorController& controller, Node& node, std::string_view name) {
    for (std::size_t part = 0; part < controller.Parts.size(); ++part) {
        if (controller.Parts[part] == name) _parts.emplace_back(controller, part, node);
    }
    for (Node* child : node.Children()) Bind(controller, *child, child->Name());
}

void Rig::Apply(std::span<const float> pose) {
    for (Part& part : _parts) part.Apply(pose);
}

}  // namespace Engine

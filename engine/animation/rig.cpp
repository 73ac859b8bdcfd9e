/*
 * Lays poses over the nodes below a root. Binding walks the tree once and makes a part for each
 * match, which notes how its node was placed and which entries of the pose concern it. Apply then
 * hands the whole pose to each part, which compares those entries with the values it took last and
 * touches its node only where they differ.
 */
#include "engine/animation/rig.h"

#include <array>

#include "engine/graphics/appearance.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

using Property = AnimatorController::Property;

// `Sprite` has to stay the last enumerator, since the size of each part's value table is counted
// from it.
constexpr std::size_t kPropertyCount = static_cast<std::size_t>(Property::Sprite) + 1;

template <class... Properties>
constexpr unsigned Bits(Properties... properties) {
    return ((1u << static_cast<unsigned>(properties)) | ...);
}

/// Empty when a bare name has no picture beside `own`.
Sprite FindSprite(AssetStore& assets, const std::string& name, const Sprite& own) {
    if (name.ends_with(".svg")) return Sprite::Load(assets, name);
    if (!own) return {};
    // Keeps the folder of `own`: beside "ui/hero/idle.svg", the name "run" gives
    // "ui/hero/run.svg". Without a slash, npos plus 1 wraps to 0 and the folder is empty.
    const std::string path = own.Name().substr(0, own.Name().rfind('/') + 1) + name + ".svg";
    return assets.Exists(path) ? Sprite::Load(assets, path) : Sprite();
}

}  // namespace

/// One node that clips move. Layouts move nodes too, and code recolours them: the clips then go on from there.
class Rig::Part {
public:
    Part(const AnimatorController& controller, std::size_t part, Node& node)
        : _node(node),
          _colored(node.GetComponent<ColorHolder>()),
          _pictured(node.GetComponent<SpriteHolder>()),
          _group(node.GetComponent<CanvasGroup>()),
          _angles(node.LocalEulerAngles()),
          _scale(node.LocalScale()),
          _groupAlpha(_group ? _group->Alpha() : 1),
          _active(node.ActiveSelf()) {
        // Code hides a node by shrinking it to nothing before its clip pops it in.
        if (_scale == Vector3(0)) _scale = Vector3(1);
        // Starting from the rest values means that a first pose at rest counts as no change and
        // writes nothing.
        for (std::size_t i = 0; i < kPropertyCount; ++i) {
            _values[i] = AnimatorController::Channel{part, static_cast<Property>(i)}.RestValue();
        }
        for (std::size_t i = 0; i < controller.Channels.size(); ++i) {
            const auto [channelPart, property] = controller.Channels[i];
            if (channelPart != part) continue;
            _channels.emplace_back(i, property);
            if (property == Property::Sprite && _pictured) LoadSprites(controller, node.GetWorld().Assets());
        }
    }

    void Apply(std::span<const float> pose) {
        using enum Property;
        // Most parts hold still in most frames: the pose alone tells, without reaching for the node.
        const unsigned changed = Take(pose);
        if (changed == 0) return;
        // The component pointers may be used only once this has shown that the node still exists.
        Node* node = _node.Get();
        if (!node) return;

        if (changed & Bits(X, Y, Z)) Move(*node, {Of(X), Of(Y), Of(Z)});
        if (changed & Bits(Rotation)) node->SetLocalEulerAngles(_angles + Vector3(0, 0, Of(Rotation)));
        if (changed & Bits(ScaleX, ScaleY)) node->SetLocalScale(_scale * Vector3(Of(ScaleX), Of(ScaleY), 1));
        if (changed & Bits(Red, Green, Blue, Alpha)) Tint({Of(Red), Of(Green), Of(Blue), Of(Alpha)});
        if (changed & Bits(Sprite) && _pictured) Show(Of(Sprite));
        // Below 0 gives back the state the node was bound with, 0 hides it and above 0 shows it.
        if (changed & Bits(Active)) node->SetActive(Of(Active) < 0 ? _active : Of(Active) > 0);
    }

private:
    float Of(Property property) const { return _values[static_cast<std::size_t>(property)]; }

    /// Gives the bits of the properties that have changed.
    unsigned Take(std::span<const float> pose) {
        unsigned changed = 0;
        for (const auto& [channel, property] : _channels) {
            float& value = _values[static_cast<std::size_t>(property)];
            if (std::exchange(value, pose[channel]) != pose[channel]) changed |= Bits(property);
        }
        return changed;
    }

    void LoadSprites(const AnimatorController& controller, AssetStore& assets) {
        _sprite = _pictured->GetSprite();
        for (const std::string& name : controller.Sprites) {
            const Sprite found = FindSprite(assets, name, _sprite);
            // A picture that isn't found is replaced by the node's own, not skipped, so that
            // indices still match the controller's list.
            _sprites.push_back(found ? found : _sprite);
        }
    }

    void Move(Node& node, Vector3 offset) {
        // Whatever moved the node since the last write shifts its base. Placed at 10 with an
        // offset of 5, it is written to 15; if a layout then puts it at 30, the base becomes 25
        // and the same offset gives 30 again.
        _position += node.LocalPosition() - _writtenPosition;
        _writtenPosition = _position + offset;
        node.SetLocalPosition(_writtenPosition);
    }

    void Tint(Color tint) {
        // The group takes the alpha, and the exchange leaves 1 in the tint so that the colour
        // isn't faded a second time.
        if (_group) _group->SetAlpha(_groupAlpha * std::exchange(tint.A, 1.0f));
        if (!_colored) return;
        // A channel that no longer holds what was last written was set by code and becomes the new
        // base. The others keep theirs, so a new alpha doesn't bake the clip's red into the base.
        for (const auto channel : {&Color::R, &Color::G, &Color::B, &Color::A}) {
            const float present = _colored->GetColor().*channel;
            if (present != _writtenColor.*channel) _color.*channel = present;
        }
        _writtenColor = _color * tint;
        _colored->SetColor(_writtenColor);
    }

    void Show(float index) { _pictured->SetSprite(index < 0 ? _sprite : _sprites.at(static_cast<std::size_t>(index))); }

    Ref<Node> _node;
    // These live as long as the node.
    ColorHolder* _colored;
    SpriteHolder* _pictured;
    CanvasGroup* _group;

    std::vector<std::pair<std::size_t, Property>> _channels;
    std::array<float, kPropertyCount> _values{};
    std::vector<Sprite> _sprites;
    Vector3 _writtenPosition{0};
    Color _writtenColor;

    // How it was placed.
    Vector3 _position{0};
    Vector3 _angles;
    Vector3 _scale;
    Color _color;
    Sprite _sprite;
    float _groupAlpha;
    bool _active;
};

Rig::Rig(const AnimatorController& controller, Node& root) {
    Bind(controller, root, ".");
}

// Has to stand here, where `Part` is complete, because the vector destroys its parts.
Rig::~Rig() = default;

void Rig::Bind(const AnimatorController& controller, Node& node, std::string_view name) {
    // Nodes that share a name each get a part of their own.
    for (std::size_t part = 0; part < controller.Parts.size(); ++part) {
        if (controller.Parts[part] == name) _parts.emplace_back(controller, part, node);
    }
    for (Node* child : node.Children()) Bind(controller, *child, child->Name());
}

void Rig::Apply(std::span<const float> pose) {
    for (Part& part : _parts) part.Apply(pose);
}

}  // namespace Engine

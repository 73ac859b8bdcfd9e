#pragma once

#include <optional>
#include <set>
#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/input_event.h"
#include "engine/ui/pointer.h"

namespace Engine {

class TextInput;

/// The one way in for the pointer and the keyboard, from a window and from a script alike: `world.System<Input>()`.
/// Events wait for the start of the next frame.
class Input final : public ISystem {
public:
    explicit Input(World& world) : _world(world) {}

    void Push(InputEvent event) { _queue.push_back(std::move(event)); }
    /// Pushes a press and a release at a screen point.
    void Tap(Vector2 point);
    /// The same in the middle of a node's rectangle, which reaches whatever is in front there.
    void Tap(Node& node);

    /// The node whose handlers a press at `point` would reach, or null.
    Node* HandlerAt(Vector2 point) const;
    /// Whether a tap on the node would reach it: it is on the screen and nothing covers it.
    bool CanReach(Node& node) const;

    /// Keys that go to a text input are seen by neither of these two.
    bool IsHeld(Key key) const { return _held.contains(key); }

    /// The text input that gets the keyboard; pressing anywhere else ends that.
    TextInput* Focus() const;
    void SetFocus(TextInput* input);

private:
    void BeginFrame() override;

    void Handle(const PointerPressed& event);
    void Handle(const PointerMoved& event);
    void Handle(const PointerReleased& event);
    void Handle(const FocusLost& event);
    void Handle(const WheelTurned& event);
    void Handle(const KeyPressed& event);
    void Handle(const KeyReleased& event);
    void Handle(const TextTyped& event);

    PointerEvent MoveTo(Vector2 position);
    void HandDragToScrollView();
    void Press(Node& node, Vector2 position);
    /// Ends the press under way, if any, without a click: by default where the pointer was last seen.
    void EndPress(std::optional<PointerEvent> event = std::nullopt);

    World& _world;
    std::vector<InputEvent> _queue;
    Vector2 _position{0};
    Vector2 _pressPosition{0};
    Ref<Node> _pressed;
    /// Those of the pressed node's handlers that were told of the press.
    std::vector<IPointerHandler*> _pressedHandlers;
    Ref<TextInput> _focus;
    std::set<Key> _held;
};

}  // namespace Engine

#include "engine/ui/input.h"

#include "base/log.h"
#include "engine/graphics/screen.h"
#include "engine/ui/control.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_tree.h"

namespace Engine {
namespace {

// In pixels: a click wobbles less than this.
constexpr float kDragThreshold = 10;

std::vector<IPointerHandler*> HandlersOf(const Node& node) {
    std::vector<IPointerHandler*> handlers = node.GetComponents<IPointerHandler>();
    std::erase_if(handlers, [](IPointerHandler* handler) { return !dynamic_cast<Component&>(*handler).Enabled(); });
    return handlers;
}

void Send(const Node& node, const std::vector<IPointerHandler*>& handlers,
          void (IPointerHandler::*method)(const PointerEvent&), const PointerEvent& event) {
    for (IPointerHandler* handler : handlers) {
        Base::Log::Guarded(node.Path(), [&] { (handler->*method)(event); });
    }
}

void Send(const Node& node, void (IPointerHandler::*method)(const PointerEvent&), const PointerEvent& event) {
    Send(node, HandlersOf(node), method, event);
}

ScrollView* ScrollViewAround(const Node* node) {
    ScrollView* view = node ? node->GetComponentInParent<ScrollView>() : nullptr;
    return view && view->IsActiveAndEnabled() ? view : nullptr;
}

bool IsLocked(const Node* node) {
    if (!node) return false;
    const std::vector<Control*> controls = node->GetComponents<Control>();
    return !controls.empty() && std::ranges::none_of(controls, &Control::IsUsable);
}

Vector2 MiddleOf(Node& node) {
    return RectTransform::Of(node).ScreenRect().Center();
}

}  // namespace

void Input::Tap(Vector2 point) {
    Push(PointerPressed{point});
    Push(PointerReleased{point});
}

void Input::Tap(Node& node) {
    Tap(MiddleOf(node));
}

Node* Input::HandlerAt(Vector2 point) const {
    Node* node = UiTree::OnScreen(_world).HitTest(point);
    while (node && HandlersOf(*node).empty()) node = node->Parent();
    return node;
}

bool Input::CanReach(Node& node) const {
    if (!node.ActiveInHierarchy()) return false;
    const Vector2 point = MiddleOf(node);
    return Rect{{0, 0}, _world.System<Screen>().Size()}.Contains(point) && HandlerAt(point) == &node;
}

TextInput* Input::Focus() const {
    return _focus && _focus->IsActiveAndEnabled() && _focus->IsUsable() ? _focus.Get() : nullptr;
}

void Input::SetFocus(TextInput* input) {
    _focus = input;
    if (input) _held.clear();
}

void Input::BeginFrame() {
    for (const InputEvent& event : std::exchange(_queue, {})) {
        Base::Log::Guarded("input", [&] { std::visit([this](const auto& specific) { Handle(specific); }, event); });
    }
}

void Input::Handle(const PointerPressed& event) {
    // A window can lose a release, to another program's grab for one.
    EndPress();

    _position = _pressPosition = event.Position;
    Node* pressed = HandlerAt(event.Position);
    // A locked button takes nothing, the focus neither: the player goes on typing where they were.
    if (!IsLocked(pressed)) _focus = nullptr;
    if (pressed) Press(*pressed, _position);
}

void Input::Handle(const PointerMoved& event) {
    const PointerEvent moved = MoveTo(event.Position);
    if (!_pressed || !_pressed->ActiveInHierarchy()) return;
    if (glm::distance(_position, _pressPosition) > kDragThreshold) HandDragToScrollView();
    Send(*_pressed, &IPointerHandler::OnDrag, moved);
}

void Input::Handle(const PointerReleased& event) {
    const PointerEvent released = MoveTo(event.Position);
    const Node* pressed = _pressed.Get();
    if (!pressed) return;
    const bool clicked = HandlerAt(_position) == pressed;
    EndPress(released);
    if (clicked) Send(*pressed, &IPointerHandler::OnPointerClick, released);
}

void Input::Handle(const FocusLost& /*event*/) {
    EndPress();
}

void Input::Handle(const WheelTurned& event) {
    if (ScrollView* view = ScrollViewAround(HandlerAt(_position))) view->TurnWheel(event.Notches);
}

void Input::Handle(const KeyPressed& event) {
    if (TextInput* focus = Focus()) return focus->Press(event);
    // A shortcut is no step: its release may come from another place on the keyboard.
    if (!event.Control) _held.insert(event.Key);
}

void Input::Handle(const KeyReleased& event) {
    _held.erase(event.Key);
}

void Input::Handle(const TextTyped& event) {
    if (TextInput* focus = Focus()) focus->Type(event.Text);
}

PointerEvent Input::MoveTo(Vector2 position) {
    return {position, position - std::exchange(_position, position)};
}

void Input::HandDragToScrollView() {
    ScrollView* view = ScrollViewAround(_pressed.Get());
    if (!view || std::ranges::any_of(HandlersOf(*_pressed), &IPointerHandler::KeepsDrags)) return;
    EndPress();
    Press(view->GetNode(), _pressPosition);
}

void Input::Press(Node& node, Vector2 position) {
    _pressed = &node;
    _pressedHandlers = HandlersOf(node);
    Send(node, _pressedHandlers, &IPointerHandler::OnPointerDown, {position});
}

void Input::EndPress(std::optional<PointerEvent> event) {
    const Node* pressed = std::exchange(_pressed, nullptr).Get();
    const std::vector<IPointerHandler*> handlers = std::exchange(_pressedHandlers, {});
    if (!pressed) return;
    // Those that were switched off since the press are still owed its end; those that have gone are not.
    std::vector<IPointerHandler*> remaining = pressed->GetComponents<IPointerHandler>();
    std::erase_if(remaining,
                  [&](IPointerHandler* handler) { return std::ranges::find(handlers, handler) == handlers.end(); });
    Send(*pressed, remaining, &IPointerHandler::OnPointerUp, event.value_or(PointerEvent{_position}));
}

}  // namespace Engine

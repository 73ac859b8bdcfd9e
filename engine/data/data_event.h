#pragma once

#include "base/signal.h"
#include "engine/data/schema.h"

namespace Engine {

/// One thing that data has wired to an event:
///
///     {"target": "Toast", "activate": true}
///     {"target": "Controls", "call": "ControlsPanel.VirtualMoveInput"}
///     {"target": ".", "call": "Animator.SetBool", "with": "Open_b", "value": true}
struct EventAction {
    /// Does nothing once its target is gone.
    void Run(Vector2 vector) const;

    Ref<Node> Target;
    std::optional<bool> Activate;
    Ref<Component> Receiver;
    std::string Method;
    EventArguments Arguments;
};

template <>
struct DataTraits<EventAction> {
    static void Read(const DataReader& reader, EventAction& action);
    static void Copy(const EventAction& from, EventAction& to, const Remapper& remap);
};

/// A data field that runs the list of actions wired to it, and then the handlers that code has connected. It carries
/// nothing or a `Vector2`. A copy of the node keeps the actions only.
template <class... Args>
class DataEvent {
public:
    Base::Connection Connect(std::function<void(Args...)> handler) const { return _signal.Connect(std::move(handler)); }

    void Invoke(Args... args) {
        for (const EventAction& action : _actions) action.Run(Vector2{args...});
        _signal.Raise(args...);
    }

private:
    friend struct DataTraits<DataEvent>;

    std::vector<EventAction> _actions;
    Base::Signal<Args...> _signal;
};

template <class... Args>
struct DataTraits<DataEvent<Args...>> {
    static void Read(const DataReader& reader, DataEvent<Args...>& event) {
        event._actions = reader.Read<std::vector<EventAction>>();
    }
    static void Copy(const DataEvent<Args...>& from, DataEvent<Args...>& to, const Remapper& remap) {
        CopyField(from._actions, to._actions, remap);
    }
};

}  // namespace Engine

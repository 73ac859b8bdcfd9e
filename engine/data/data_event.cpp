/*
 * Reads, copies and runs the actions that asset data wires to an event. Read settles the target
 * and the receiving component at load time, so that Run only has to switch the node and call the
 * method by name.
 */
#include "engine/data/data_event.h"

#include "engine/scene/world.h"

namespace Engine {

void EventAction::Run(Vector2 vector) const {
    if (Activate && Target) Target->SetActive(*Activate);
    if (!Receiver) return;
    // A copy, because the vector changes with each event while the text and number from the data
    // stay.
    EventArguments arguments = Arguments;
    arguments.Vector = vector;
    Members::Of(*Receiver).FindMethod(Method)->Call(arguments);
}

void DataTraits<EventAction>::Read(const DataReader& reader, EventAction& action) {
    reader.AllowOnly({"target", "activate", "call", "with", "value"});
    action.Target = reader["target"].ResolveNode();
    if (const auto activate = reader.Find("activate")) {
        action.Activate = activate->Bool();
        if (!reader.Find("call")) return;
    }
    if (const auto text = reader.Find("with")) action.Arguments.Text = text->Text();
    if (const auto value = reader.Find("value")) {
        action.Arguments.Number = value->IsBool() ? static_cast<float>(value->Bool()) : value->Read<float>();
    }

    const DataReader call = reader["call"];
    // "Animator.SetBool" splits into "Animator" and "SetBool". Without a dot, npos + 1 wraps to 0
    // and both parts are the whole text.
    const std::size_t dot = call.Text().find('.');
    const std::string type = call.Text().substr(0, dot);
    action.Method = call.Text().substr(dot + 1);
    for (const auto& component : action.Target->Components()) {
        if (component->GetType().Name != type || !Members::Of(*component).FindMethod(action.Method)) continue;
        action.Receiver = *component;
        return;
    }
    const TypeRegistry& types = action.Target->GetWorld().Types();
    // The action then stays without a receiver, and Run makes no call. A known type that lacks the
    // method still fails.
    if (types.SkipsUnknown() && !types.Find(type)) return;
    call.Fail(action.Target->Path() + " has no method " + call.Text());
}

void DataTraits<EventAction>::Copy(const EventAction& from, EventAction& to, const Remapper& remap) {
    // Without remapping, the copy would go on acting on the original's nodes.
    to = from;
    to.Target = remap(from.Target);
    to.Receiver = remap(from.Receiver);
}

}  // namespace Engine

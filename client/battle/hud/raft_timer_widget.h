#pragma once

#include "client/battle/room_flow/room_calls.h"
#include "engine/container/injected.h"
#include "engine/scene/component.h"
#include "shared/model/room/events.h"

namespace Engine {
class Text;
}
namespace Code::Network {
class IRoomApi;
}

namespace Code::Battle {

enum class RaftStatus { Arrival = 0, Escape = 1 };

/// Counts down to the raft. It must stay inactive until the room has been joined.
class RaftTimerWidget final : public Engine::Component {
public:
    /// Minutes and seconds.
    static constexpr std::string_view TIME_FORMAT = "{:02}:{:02}";

    static void Describe(Engine::Schema<RaftTimerWidget>& schema);

    void SetRaftStatus(RaftStatus status);

private:
    void OnCreate() override;
    void OnDestroy() override { _handlers.Clear(); }
    void OnCountDown(const Shared::Data::RaftSpawnCountdownEvent& eve);

    Engine::Ref<Engine::Text> _timer;
    Engine::Ref<Engine::Node> _arrivalContainer;
    Engine::Ref<Engine::Node> _escapeContainer;

    Engine::Injected<Network::IRoomApi> _roomApi;

    RoomHandlers _handlers;
};

}  // namespace Code::Battle

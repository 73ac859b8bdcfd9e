/*
 * Declares a handler that listens to the room between `Initialize`, which subscribes it, and
 * `Flush`, which drops the subscription. What it needs to judge an event and to pay out the reward
 * is injected through interfaces.
 */
#pragma once

#include "client/battle/room_flow/room_calls.h"
#include "client/services/lifecycle/initializable.h"
#include "engine/container/injected.h"

namespace Shared::Data {
// Declarations are enough here, as the header uses these types only by reference or as arguments
// of `Injected`; the source file includes the full ones.
class IStorageContainer;
struct ItemPickedUpEvent;
}  // namespace Shared::Data
namespace Velmor {
class IVelmorLogger;
}
namespace Code::Network {
class IRoomApi;
}

namespace Code::Battle {

class IMyRoomInfoProvider;
class IQuestGiver;
class IQuestTracker;
class IRepositoryContainer;
class IScoreService;

/// Turns the own character's mushrooms into quests, and its grass into progress and score.
class IItemPickedUpHandler : public Services::IInitializable {
public:
    virtual void OnItemPickedUp(const Shared::Data::ItemPickedUpEvent& event) = 0;
};

class ItemPickedUpHandler final : public IItemPickedUpHandler {
public:
    static void Describe(Engine::Schema<ItemPickedUpHandler>& schema);

    Base::Task<bool> Initialize() override;
    void Flush() override { _roomHandlers.Clear(); }
    void OnItemPickedUp(const Shared::Data::ItemPickedUpEvent& event) override;

private:
    Engine::Injected<Network::IRoomApi> _roomApi;
    Engine::Injected<IRepositoryContainer> _repositoryContainer;
    Engine::Injected<Shared::Data::IStorageContainer> _storageContainer;
    Engine::Injected<IMyRoomInfoProvider> _myRoomInfoProvider;
    Engine::Injected<IQuestGiver> _questGiver;
    Engine::Injected<IQuestTracker> _questTracker;
    Engine::Injected<IScoreService> _scoreService;
    Engine::Injected<Velmor::IVelmorLogger> _logger;
    // The subscription is bound to `this`, so it must not outlive the handler.
    RoomHandlers _roomHandlers;
};

}  // namespace Code::Battle

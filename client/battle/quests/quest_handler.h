#pragma once

#include "engine/container/injected.h"

namespace Code::Network {
class IRoomApi;
}
namespace Code::Services {
class IPanelController;
class Quest;
}  // namespace Code::Services

namespace Code::Battle {

class IAlertManager;
class IGameFinishService;
class IMyRoomInfoProvider;
class IQuestGiver;

/// Shows the quests on the overlay, and pays for those that are complete.
class IQuestHandler {
public:
    virtual ~IQuestHandler() = default;

    virtual void OnQuestAdded(const Services::Quest& quest) = 0;
    virtual void OnQuestComplete(const Services::Quest& quest) = 0;
    virtual void OnQuestProgressChanged(const Services::Quest& quest) = 0;
    /// The tracker has let go of the quest by now, and passes null.
    virtual void OnStageQuestComplete(const Services::Quest* quest) = 0;
};

class QuestHandler final : public IQuestHandler {
public:
    static void Describe(Engine::Schema<QuestHandler>& schema);

    void OnQuestAdded(const Services::Quest& quest) override;
    void OnQuestComplete(const Services::Quest& quest) override;
    void OnQuestProgressChanged(const Services::Quest& quest) override;
    void OnStageQuestComplete(const Services::Quest* quest) override;

private:
    Engine::Injected<Services::IPanelController> _panelController;
    Engine::Injected<Network::IRoomApi> _roomApi;
    Engine::Injected<IQuestGiver> _questGiver;
    Engine::Injected<IMyRoomInfoProvider> _myRoomInfoProvider;
    Engine::Injected<IAlertManager> _alertManager;
    Engine::Injected<IGameFinishService> _gameFinishService;
};

}  // namespace Code::Battle

#pragma once

#include "client/battle/markers/marker_base.h"
#include "client/services/stages/quest.h"
#include "engine/container/injected.h"
#include "shared/model/catalogue/battle_items.h"
#include "shared/model/catalogue/character_type.h"

namespace Code::Services {
class IProjectStatsProvider;
}
namespace Shared::Data {
class IStorageContainer;
}

namespace Code::Battle {

class IActiveBossProvider;
class ICharacterManager;
class IGatheringItemsRepository;
class IMyRoomInfoProvider;
class IQuestTracker;

/// Points at the nearest thing that serves the battle's goal.
class QuestMarker final : public MarkerBase {
public:
    static void Describe(Engine::Schema<QuestMarker>& schema);

    /// Always true: the Queen is pointed at from any level.
    bool CheckLevelQueen() const { return true; }

private:
    void UpdateInfo() override;

    // Each gives null when there is nothing of the kind.
    Engine::Node* NearestFor(Services::QuestType type) const;
    Engine::Node* NearestCharacter(Shared::Data::CharacterType type) const;
    Engine::Node* NearestPickUp(Shared::Data::PickupType type) const;
    Engine::Node* NearestForScore() const;
    /// Of two at the same distance, `preferred`.
    Engine::Node* Nearer(Engine::Node* preferred, Engine::Node* other) const;

    Engine::Injected<ICharacterManager> _characterManager;
    Engine::Injected<IQuestTracker> _questTracker;
    Engine::Injected<IGatheringItemsRepository> _gatheringItemsRepository;
    Engine::Injected<Shared::Data::IStorageContainer> _storageContainer;
    Engine::Injected<IMyRoomInfoProvider> _myRoomInfoProvider;
    Engine::Injected<IActiveBossProvider> _activeBossProvider;
    Engine::Injected<Services::IProjectStatsProvider> _projectStatsProvider;
};

}  // namespace Code::Battle

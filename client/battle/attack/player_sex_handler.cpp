/*
 * Settles a finished attack by the target's type. A table lookup gives the quest and the score
 * action, then the stored last owner is cleared if it was this target, and a queen ends the
 * battle.
 */
#include "client/battle/attack/player_sex_handler.h"

#include <algorithm>
#include <array>

#include "client/battle/finish/game_finish_service.h"
#include "client/battle/npc/s_target_component.h"
#include "client/battle/quests/quest_tracker.h"
#include "client/battle/score/score_service.h"
#include "client/battle/stats/player_character_stats_provider.h"
#include "engine/engine.h"

namespace Code::Battle {
namespace {

using Services::QuestType;
using Shared::Data::CharacterType;

struct Reward {
    CharacterType Target;
    QuestType Quest;
    ScoreActionType Action;
};

// One row per type that earns something. A type without a row, such as the queen, brings neither
// quest progress nor points, so a new type needs a row here to count.
constexpr std::array kRewards{
    Reward{CharacterType::Sheep, QuestType::SheepSex, ScoreActionType::SheepSex},
    Reward{CharacterType::Raw, QuestType::RamSex, ScoreActionType::RamSex},
    Reward{CharacterType::Wolf, QuestType::WolfSex, ScoreActionType::WolfSex},
    Reward{CharacterType::Dog, QuestType::DogSex, ScoreActionType::DogSex},
    Reward{CharacterType::Pig, QuestType::PigSex, ScoreActionType::PigSex},
    Reward{CharacterType::Boar, QuestType::BoarSex, ScoreActionType::BoarSex},
};

}  // namespace

void PlayerSexHandler::Describe(Engine::Schema<PlayerSexHandler>& schema) {
    schema.Inject(&PlayerSexHandler::_questTracker, &PlayerSexHandler::_scoreService, &PlayerSexHandler::_stats,
                  &PlayerSexHandler::_gameFinishService);
}

void PlayerSexHandler::OnSexFinish(const ISTarget* target) {
    if (!target) return;

    const CharacterType type = target->STargetType();
    if (const auto reward = std::ranges::find(kRewards, type, &Reward::Target); reward != kRewards.end()) {
        _questTracker->IncreaseValue(reward->Quest, 1);
        _scoreService->AddPoints(reward->Action);
    }
    // An empty LastOwner equals no index, so nothing happens without one. With owner 4, finishing
    // with 4 clears it and finishing with 6 leaves it.
    if (_stats->LastOwner() == target->CharacterIndex()) _stats->SetLastOwner(std::nullopt);
    if (type == CharacterType::Queen) _gameFinishService->MultiplayerWin();
}

}  // namespace Code::Battle

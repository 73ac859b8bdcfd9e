/*
 * Carries batches of character record changes over to the scene, the leaderboard, the own player's
 * state and the GUI. Insertion starts a life for the own character by resetting its stats, updates
 * are routed field by field, and a death removes the character from the scene before it is
 * counted. The insert, update and death processors each run their whole batch under one guard, so
 * an error is logged and skips what is left of that batch, including the closing GUI notification.
 * The own character index selects the extra steps that concern only this player.
 */
#include "client/battle/updates/character_processors.h"

#include "client/battle/effects/particles_invoker.h"
#include "client/battle/finish/game_finish_service.h"
#include "client/battle/finish/game_stats_provider.h"
#include "client/battle/game_loop/game_loop_processor.h"
#include "client/battle/health/health_manager.h"
#include "client/battle/hud/gui_data_events_receiver.h"
#include "client/battle/leaderboard/leaderboard_service.h"
#include "client/battle/npc/s_target_component.h"
#include "client/battle/panels/player_overlay_panel.h"
#include "client/battle/presentation/hp_controller.h"
#include "client/battle/room_flow/my_room_info_provider.h"
#include "client/battle/score/character_level_manager.h"
#include "client/battle/spawning/character_manager.h"
#include "client/battle/stats/player_character_stats_provider.h"
#include "client/network/room/room_api.h"
#include "client/services/audio/vibration_service.h"
#include "client/services/panels/panel_controller.h"
#include "client/services/stats/project_stats_provider.h"
#include "engine/container/container.h"

namespace Code::Battle {

using Shared::Data::ChangeFieldIndexes;
using Shared::Data::DeadCharacterDataLight;

void LiveCharacterInsertedProcessor::Describe(Engine::Schema<LiveCharacterInsertedProcessor>& schema) {
    using Self = LiveCharacterInsertedProcessor;
    schema.Inject(&Self::_myRoomInfoProvider, &Self::_liveCharacterRepository, &Self::_deadCharacterRepository,
                  &Self::_playerCharacterStatsProvider, &Self::_projectStatsProvider, &Self::_roomApi,
                  &Self::_leaderboardService, &Self::_guiDataEventsReceiver, &Self::_logger);
}

void LiveCharacterInsertedProcessor::Invoke(const Indexes& indexes) {
    Guarded(*_logger, kGuiEventProcessing, [&] {
        IMyRoomInfoProvider& me = *_myRoomInfoProvider;
        // Only ever raises the flag, and looks for a living character just while the flag is down.
        // OnMyDeath lowers it again, so the next life passes through here.
        if (!me.CharacterIsAlive() &&
            FindLivingCharacter(me.MyPlayerIndex(), *_liveCharacterRepository, *_deadCharacterRepository)) {
            me.SetCharacterIsAlive(true);
        }
        for (const int index : indexes) {
            if (index == me.MyCharacterIndex()) OnMyCharacterInserted();
            // Needs only the index, so a character gets its score entry whether or not it has a
            // scene object.
            _leaderboardService->UpdateScore(index);
        }
        _guiDataEventsReceiver->OnLiveCharacterInserted(indexes);
    });
}

// Runs for each new life of the own character, so modifiers that HardReset clears don't survive a
// respawn.
void LiveCharacterInsertedProcessor::OnMyCharacterInserted() {
    _playerCharacterStatsProvider->HardReset();
    const std::optional<Base::Guid> roomId = _roomApi->RoomId();
    // Without a room id the cycle still gets a fixed label, so the previous room's id doesn't
    // linger.
    _projectStatsProvider->SetGameCycleId(roomId ? roomId->ToString() : "unknown");
}

void LiveCharacterUpdatedProcessor::Describe(Engine::Schema<LiveCharacterUpdatedProcessor>& schema) {
    using Self = LiveCharacterUpdatedProcessor;
    schema.Inject(&Self::_healthManager, &Self::_characterManager, &Self::_characterLevelManager,
                  &Self::_panelController, &Self::_myRoomInfoProvider, &Self::_liveCharacterRepository,
                  &Self::_leaderboardService, &Self::_guiDataEventsReceiver, &Self::_logger);
}

void LiveCharacterUpdatedProcessor::Invoke(const ChangeMap& fieldIndexes) {
    Guarded(*_logger, kGuiEventProcessing, [&] {
        // Takes the whole batch once, ahead of the per-character work, so health is handled before
        // the own hearts are refreshed below.
        _healthManager->OnLiveCharacterUpdated(fieldIndexes);
        for (const auto& [index, fields] : fieldIndexes) {
            // A record can change while its character has no scene object; the field updates are
            // then skipped, while the level update below still runs because it needs only the
            // index.
            if (Character* character = _characterManager->TryGetCharacterByIndex(index)) {
                for (const ChangeFieldIndexes field : fields) UpdateComponent(*character, field);
            }
            if (fields.Contains(ChangeFieldIndexes::CharacterExperience)) _characterLevelManager->UpdateLevel(index);
        }
        _guiDataEventsReceiver->OnLiveCharacterUpdated(fieldIndexes);
    });
}

void LiveCharacterUpdatedProcessor::UpdateComponent(Character& character, ChangeFieldIndexes field) {
    const int index = character.CharacterIndex();
    // The record may be missing, and the cases differ on that: tiredness stays as it was, while
    // the owner falls back to none.
    const auto record = _liveCharacterRepository->Get(index);
    switch (field) {
        case ChangeFieldIndexes::CharacterCurrentHealth:
        case ChangeFieldIndexes::CharacterMaxHealth:
            // Either health field triggers the same refresh, so a change of both runs it twice.
            // Other characters get nothing from this case.
            if (index == _myRoomInfoProvider->MyCharacterIndex()) RefreshMyHealth(character);
            break;
        case ChangeFieldIndexes::CharacterExperience:
            _leaderboardService->UpdateScore(index);
            break;
        case ChangeFieldIndexes::CharacterIsTired:
            if (record) STargetComponent::Of(character).SetTired(record->IsTired);
            break;
        case ChangeFieldIndexes::CharacterOwningPlayerIndex:
            // Two absences end in the same value: a missing record and a record without an owner
            // both give kNoOwner.
            character.SetOwningPlayerIndex(record ? record->OwningPlayerIndex.value_or(Character::kNoOwner)
                                                  : Character::kNoOwner);
            break;
        default:
            break;
    }
}

void LiveCharacterUpdatedProcessor::RefreshMyHealth(Character& character) {
    character.GetCharacterComponent<HpController>(CharacterComponentType::Hp).Refresh();
    if (auto* overlay = _panelController->Get<PlayerOverlayPanel>()) overlay->RefreshHearts();
}

void LiveCharacterDeletedProcessor::Describe(Engine::Schema<LiveCharacterDeletedProcessor>& schema) {
    using Self = LiveCharacterDeletedProcessor;
    schema.Inject(&Self::_leaderboardService, &Self::_guiDataEventsReceiver);
}

// Scores go first, so the GUI is told only once the leaderboard has dropped the whole batch. The
// notification carries no indexes.
void LiveCharacterDeletedProcessor::Invoke(const Indexes& indexes) {
    for (const int index : indexes) _leaderboardService->RemoveScore(index);
    _guiDataEventsReceiver->OnLiveCharacterDeleted();
}

void DeadCharacterInsertedProcessor::Describe(Engine::Schema<DeadCharacterInsertedProcessor>& schema) {
    using Self = DeadCharacterInsertedProcessor;
    schema.Inject(&Self::_characterManager, &Self::_myRoomInfoProvider, &Self::_deadCharacterRepository,
                  &Self::_gameStatsProvider, &Self::_gameFinishService, &Self::_gameLoopProcessor,
                  &Self::_vibrationService, &Self::_particlesInvoker, &Self::_guiDataEventsReceiver, &Self::_logger);
}

void DeadCharacterInsertedProcessor::Invoke(const Indexes& indexes) {
    Guarded(*_logger, kGuiEventProcessing, [&] {
        // A separate first pass clears all the dead from the scene before anything can fail on a
        // missing record. With indexes 4 and 7 and no record for 4, both vanish, though neither
        // death is counted.
        for (const int index : indexes) RemoveFromScene(index);
        for (const int index : indexes) {
            const auto dead = _deadCharacterRepository->Get(index);
            CountDeath(Base::Required(dead, "The dead character's record"));
            // Has to follow CountDeath, which may add a kill: the own death then sets the count
            // back to zero.
            if (index == _myRoomInfoProvider->MyCharacterIndex()) OnMyDeath(*dead);
        }
        _guiDataEventsReceiver->OnDeadCharacterInserted(indexes);
    });
}

void DeadCharacterInsertedProcessor::RemoveFromScene(int characterIndex) {
    const Character* character = _characterManager->TryGetCharacterByIndex(characterIndex);
    if (character && character->Type() == Shared::Data::CharacterType::Sheep) {
        // The effect needs the character's position, so it plays before OnCharacterDied takes the
        // character away.
        _particlesInvoker->Play(ParticleIds::kSheepDeath, character->Transform().Position());
    }
    // Called even when no scene object was found, so the manager hears of each death in the batch.
    _characterManager->OnCharacterDied(characterIndex);
}

void DeadCharacterInsertedProcessor::CountDeath(const DeadCharacterDataLight& dead) {
    IGameStatsProvider& stats = *_gameStatsProvider;
    // Once the character that last killed the own one is dead itself, it no longer counts as the
    // last killer.
    if (stats.MyLastKillerCharacterIndex() == dead.Index) stats.SetMyLastKillerCharacterIndex(std::nullopt);
    // A death without a killer is never credited to the own player.
    if (dead.KillerCharacterIndex && dead.KillerCharacterIndex == _myRoomInfoProvider->MyCharacterIndex()) {
        stats.SetPlayerKillCount(stats.PlayerKillCount() + 1);
    }
}

// Killer and reason are stored before the game loop and the finish service are called, so both can
// already read them. The kill count covers a single life, hence the reset. The alive flag is
// lowered last, after Lose, and that lets the next insertion raise it again.
void DeadCharacterInsertedProcessor::OnMyDeath(const DeadCharacterDataLight& dead) {
    _gameStatsProvider->SetMyLastKillerCharacterIndex(dead.KillerCharacterIndex);
    _gameStatsProvider->SetMyDeadReason(dead.Reason);
    _gameStatsProvider->SetPlayerKillCount(0);
    _gameLoopProcessor->OnPlayerDie();
    _vibrationService->InvokeHeavy();
    _gameFinishService->Lose();
    _myRoomInfoProvider->SetCharacterIsAlive(false);
}

}  // namespace Code::Battle

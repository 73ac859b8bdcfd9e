/*
 * Feeds the battle's overlay: other code reports changes, and each handler passes them to the
 * widget concerned. Initialization picks the widgets for the game mode, and the refresh methods
 * read the current state afresh from the providers. They do nothing when the player's experience
 * or character isn't known yet, so they can be called early and again later.
 */
#include "client/battle/panels/player_overlay_panel.h"

#include "base/numeric.h"
#include "client/battle/boss/active_boss_provider.h"
#include "client/battle/gathering/gathering_item_info_provider.h"
#include "client/battle/health/health_manager.h"
#include "client/battle/hud/boss_widget.h"
#include "client/battle/hud/gather_item_shower.h"
#include "client/battle/hud/hearth_collection_presenter.h"
#include "client/battle/hud/quest_collection_presenter.h"
#include "client/battle/hud/score_stars_widget.h"
#include "client/battle/panels/game_settings_panel.h"
#include "client/battle/repositories/repository_container.h"
#include "client/battle/room_flow/my_room_info_provider.h"
#include "client/battle/room_flow/own_experience.h"
#include "client/network/backend/player_storage.h"
#include "client/services/panels/panel_controller.h"
#include "client/services/stages/boss_info_provider.h"
#include "client/services/stages/quest.h"
#include "client/services/stats/project_stats_provider.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "framework/logging/logger.h"
#include "shared/model/profile/player.h"
#include "shared/model/storage/player_levels.h"
#include "shared/model/storage/storage_container.h"

namespace Code::Battle {

void PlayerOverlayPanel::Describe(Engine::Schema<PlayerOverlayPanel>& schema) {
    schema.Inherit<CustomPanelBase>()
        .Field("_leaveButton", &PlayerOverlayPanel::_leaveButton)
        .Field("_bossWidget", &PlayerOverlayPanel::_bossWidget)
        .Field("_scoreStarsWidget", &PlayerOverlayPanel::_scoreStarsWidget)
        .Field("_leaderboardWidget", &PlayerOverlayPanel::_leaderboardWidget)
        .Field("_comboWidget", &PlayerOverlayPanel::_comboWidget)
        .Field("_scoreContainer", &PlayerOverlayPanel::_scoreContainer)
        .Field("_scoreText", &PlayerOverlayPanel::_scoreText)
        .Field("_hearthCollectionPresenter", &PlayerOverlayPanel::_hearthCollectionPresenter)
        .Field("_questContainer", &PlayerOverlayPanel::_questContainer)
        .Field("_questCollectionPresenter", &PlayerOverlayPanel::_questCollectionPresenter)
        .Field("_timerContainer", &PlayerOverlayPanel::_timerContainer)
        .Field("_timerText", &PlayerOverlayPanel::_timerText)
        .Field("_experienceContainer", &PlayerOverlayPanel::_experienceContainer)
        .Field("_levelText", &PlayerOverlayPanel::_levelText)
        .Field("_experienceFill", &PlayerOverlayPanel::_experienceFill)
        .Field("_gatherItemShower", &PlayerOverlayPanel::_gatherItemShower)
        .Field("_playerIdText", &PlayerOverlayPanel::_playerIdText)
        .Field("_nicknameText", &PlayerOverlayPanel::_nicknameText)
        .Inject(&PlayerOverlayPanel::_repositoryContainer, &PlayerOverlayPanel::_gatheringItemInfoProvider,
                &PlayerOverlayPanel::_storageContainer, &PlayerOverlayPanel::_myRoomInfoProvider,
                &PlayerOverlayPanel::_playerStorage, &PlayerOverlayPanel::_healthManager,
                &PlayerOverlayPanel::_activeBossProvider, &PlayerOverlayPanel::_projectStatsProvider);
}

void PlayerOverlayPanel::OnCreate() {
    // The settings open on the panel stack, above this overlay.
    _leaveClicked =
        _leaveButton->OnClick().Connect([this] { _panelController->Open<GameSettingsPanel>(/*isInStack=*/true); });
}

Base::Task<> PlayerOverlayPanel::InitializeChild(Services::PanelProperties /*properties*/) {
    const auto player = _playerStorage->Get();
    // Required checks the player here, which is why the next line uses it without a test.
    _playerIdText->SetText("ID: " + Base::Required(player, "The player").StringId);
    _nicknameText->SetText("Nickname: " + player->NickName);

    // Splits the widgets into two sets: leaderboard and experience for multiplayer, score and
    // combo for any other mode. One flag drives both, so the sets never show together.
    const bool online = _projectStatsProvider->GameParameterId() == Services::Project::GameParameters::MULTIPLAYER;
    _leaderboardWidget->SetActive(online);
    _experienceContainer->SetActive(online);
    _scoreContainer->SetActive(!online);
    _comboWidget->SetActive(!online);
    co_return;
}

// Brings the parts that are read from providers up to date. Score, timer and boss aren't among
// them; they change through their own handlers.
void PlayerOverlayPanel::RefreshAll() {
    RefreshExperience();
    RefreshHearts();
    RefreshQuestContainer();
}

void PlayerOverlayPanel::RefreshExperience() {
    const auto experience = OwnExperience(*_myRoomInfoProvider, *_repositoryContainer);
    // Without a known experience the bar and the level text keep what they show.
    if (!experience) return;

    // The level is worked out from the experience and the storage, not stored, so the bar and the
    // text below rest on the same number.
    const int level = Shared::Data::PlayerHelpers::GetLevel(*experience, *_storageContainer);
    RefreshExperienceBar(level, *experience);
    _levelText->SetText(std::to_string(level));
}

// Fills the bar by the progress between the thresholds of this level and the next, not by the
// total experience.
void PlayerOverlayPanel::RefreshExperienceBar(int level, int experience) {
    const auto storage = _storageContainer->RequireStorage();
    const auto current = storage->CharacterLevels[level];
    // A level missing from the storage is logged and the bar left alone; the caller still sets the
    // level text.
    if (!current) return Logger->Error(fmt::format("Not found info for level '{}'", level));

    const auto next = storage->CharacterLevels[level + 1];
    // With thresholds of 100 and 200, an experience of 150 fills half the bar. The last level has
    // no next threshold and shows a full bar.
    _experienceFill->SetFillAmount(next ? Engine::InverseLerp(current->Experience, next->Experience, experience) : 1);
}

void PlayerOverlayPanel::RefreshHearts() {
    const auto index = _myRoomInfoProvider->MyCharacterIndex();
    // There are no hearts to show before the player has a character.
    if (!index) return;

    const HealthInfo& health = _healthManager->TryGetOrAdd(*index);
    // Both values are truncated for the presenter, so a fraction of a heart doesn't count as one.
    _hearthCollectionPresenter->Set(Base::Truncate(health.MaxHealth), Base::Truncate(health.CurrentHealth));
}

void PlayerOverlayPanel::RefreshQuestContainer() {
    // The container hides itself when the last quest goes. The count comes from the presenter, so
    // this has to run after a quest is added or removed.
    _questContainer->SetActive(_questCollectionPresenter->QuestCount() > 0);
}

void PlayerOverlayPanel::OnGameTimerTick(int seconds) {
    // The timer text may be absent from a template; ticks are then ignored.
    if (_timerText) _timerText->SetText(fmt::format("{}s", seconds));
}

void PlayerOverlayPanel::OnGatheredItem(const Shared::Data::SceneObjectDataLight& record) {
    // The pair of object type and item id picks the entry; an item without one is gathered with
    // nothing shown.
    if (const auto* info = _gatheringItemInfoProvider->TryGet(record.RelatedObjectType, record.RelatedItemId)) {
        _gatherItemShower->Show(*info);
    }
}

void PlayerOverlayPanel::SetBoss(const Services::IBossInfo& boss) {
    _bossWidget->SetBoss(boss);
}

void PlayerOverlayPanel::OnScorePointsChanged(int points) {
    // Set even where the score container is hidden, so the text is current in every mode.
    _scoreText->SetText(std::to_string(points));
    // The boss widget and the stars follow the score only during a boss battle.
    if (!_activeBossProvider->HasBoss()) return;

    _bossWidget->RefreshUI();
    _scoreStarsWidget->OnScorePointsChanged(points);
}

void PlayerOverlayPanel::OnQuestAdded(const Services::Quest& quest) {
    // Added before the refresh, so the first quest already counts and brings the container up.
    _questCollectionPresenter->Add(quest);
    RefreshQuestContainer();
}

void PlayerOverlayPanel::OnQuestComplete(const Services::Quest& quest) {
    // Removed by id, so the quest passed in needn't be the same object that was added.
    _questCollectionPresenter->Remove(quest.QuestId());
    RefreshQuestContainer();
}

void PlayerOverlayPanel::OnQuestProgressChanged(const Services::Quest& quest) {
    // Progress doesn't change the number of quests, so the container needs no refresh.
    _questCollectionPresenter->RefreshProgress(quest);
}

}  // namespace Code::Battle

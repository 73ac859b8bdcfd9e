/*
 * Runs the screen shown after a death: it names the killer, fades the respawn group in, and leads
 * to a respawn or out of the battle. Opening resets the fade, and Update drives it from the
 * opening time. The free and the ad button share Respawn, which tells the room and then the local
 * game loop; the home button leaves through LeaveBattle.
 */
#include "client/battle/panels/defeat_panel.h"

#include "base/type_name.h"
#include "client/battle/disconnect/disconnect_manager.h"
#include "client/battle/finish/game_finish_service.h"
#include "client/battle/finish/game_stats_provider.h"
#include "client/battle/game_loop/game_loop_processor.h"
#include "client/battle/game_loop/load_main_scene_processor.h"
#include "client/battle/panels/leave_battle.h"
#include "client/battle/repositories/repository_container.h"
#include "client/battle/spawning/character_manager.h"
#include "client/battle/stats/player_character_stats_provider.h"
#include "client/network/room/room_api.h"
#include "client/services/ads/ad_network_manager.h"
#include "client/services/scenes/custom_scene_manager.h"
#include "client/services/values/global_parameters.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "shared/model/room/events.h"

namespace Code::Battle {

void DefeatPanel::Describe(Engine::Schema<DefeatPanel>& schema) {
    schema.Inherit<AdOfferPanel>()
        .Field("_respawnGroup", &DefeatPanel::_respawnGroup)
        .Field("_showTime", &DefeatPanel::_showTime)
        .Field("_showDelay", &DefeatPanel::_showDelay)
        .Field("_homeButton", &DefeatPanel::_homeButton)
        .Field("_maxFreeRespawnsText", &DefeatPanel::_maxFreeRespawnsText)
        .Field("_currentFreeRespawnsText", &DefeatPanel::_currentFreeRespawnsText)
        .Field("_killerText", &DefeatPanel::_killerText)
        .Method("OnFreeRespawnButton", &DefeatPanel::OnFreeRespawnButton)
        .Method("OnAdsRespawnButton", &DefeatPanel::OnAdsRespawnButton)
        .Inject(&DefeatPanel::_gameStatsProvider, &DefeatPanel::_playerCharacterStatsProvider,
                &DefeatPanel::_characterManager, &DefeatPanel::_repositoryContainer, &DefeatPanel::_gameLoopProcessor,
                &DefeatPanel::_gameFinishService, &DefeatPanel::_disconnectManager,
                &DefeatPanel::_loadMainSceneProcessor, &DefeatPanel::_globalParameterProvider,
                &DefeatPanel::_sceneManager, &DefeatPanel::_roomApi);
}

void DefeatPanel::OnCreate() {
    // Connected once at creation, so that reopening doesn't add a second handler.
    _homeClicked = _homeButton->OnClick().Connect([this] { GoHome(); });
}

void DefeatPanel::OnOpen() {
    CheckRespawnButtons();
    WatchRewardedAd();
    _openTime = GetClock().Time();
    _killerText->SetText(KillerName());

    // Hidden and deaf to input until Update has finished the fade, so a stray tap can't choose a
    // respawn.
    _respawnGroup->SetAlpha(0);
    _respawnGroup->SetInteractable(false);
    _isRespawnGroupShown = false;
}

void DefeatPanel::Update() {
    // Negative while the delay still runs. Opened at 100 with a delay of 2 and a show time of 4,
    // the fade starts at 102, stands at 0.5 at 104 and is done at 106.
    const float fadingFor = GetClock().Time() - _openTime - _showDelay;
    if (_isRespawnGroupShown || fadingFor < 0) return;

    // Decided before the division below: with a show time of 0 this is true at once, and nothing
    // is divided by zero.
    _isRespawnGroupShown = fadingFor >= _showTime;
    _respawnGroup->SetAlpha(_isRespawnGroupShown ? 1 : fadingFor / _showTime);
    _respawnGroup->SetInteractable(_isRespawnGroupShown);
}

void DefeatPanel::CheckRespawnButtons() {
    const int left = _playerCharacterStatsProvider->FreeRespawns();
    // With none left both texts stay as they are.
    if (left <= 0) return;

    const int max = _globalParameterProvider->GetParameter<int>(Services::GlobalParameterNames::FREE_RESPAWN_COUNT);
    _maxFreeRespawnsText->SetText(std::to_string(max));
    _currentFreeRespawnsText->SetText(std::to_string(left));
}

std::string DefeatPanel::KillerName() const {
    using enum Shared::Data::DeadReason;
    const auto reason = _gameStatsProvider->MyDeadReason();
    // This is the one reason that looks for a killer. The name falls back to PLAYER when the
    // lookup fails; other reasons show a fixed word or the name of their enumerator.
    if (reason == FuckedTillDeath) return KillerNickname().value_or("PLAYER");
    return reason == Bomb ? "BOMB" : std::string(Base::EnumName(reason));
}

std::optional<std::string> DefeatPanel::KillerNickname() const {
    // Goes from the killer's character to its player index and on to the player's record. Each
    // step runs only if the one before found something, so a gap anywhere gives an empty result.
    const auto killer = _gameStatsProvider->MyLastKillerCharacterIndex();
    const auto playerIndex = killer ? _characterManager->TryGetPlayerIndexByCharacterIndex(*killer) : std::nullopt;
    const auto player = playerIndex ? _repositoryContainer->PlayerRepository().Get(*playerIndex) : nullptr;
    return player ? std::optional(player->Nickname) : std::nullopt;
}

void DefeatPanel::OnFreeRespawnButton() {
    // Read again on the press and not taken from the text, which dates from the opening.
    const int left = _playerCharacterStatsProvider->FreeRespawns();
    if (left <= 0) return;

    Respawn();
    // Written from the count read above, so 3 becomes 2. The ad respawn leaves this count alone.
    _playerCharacterStatsProvider->SetFreeRespawns(left - 1);
    Close();
}

Base::Task<> DefeatPanel::OnAdsRespawnButton() {
    const auto result = co_await _adManager->TryShowAd(Services::AdNetworkManager::REWARDED_PLACEMENT_ID, "respawn");
    // Any other result leaves the panel open, so the player can still choose.
    if (result != Services::VideoShowResult::SuccessfullyFinished) co_return;

    Respawn();
    Close();
}

void DefeatPanel::Respawn() {
    // Asks for the same character id that the stats provider holds; the flags go out as false for
    // the free and the ad respawn alike.
    _roomApi->SendEvent(Shared::Data::PlayerIsReadyToSpawnEvent(_playerCharacterStatsProvider->CharacterId(),
                                                                /*isRespawn=*/false, /*usePreviousCharacter=*/false));
    _gameLoopProcessor->OnPlayerRespawn();
}

Base::Task<> DefeatPanel::GoHome() {
    // A press that is refused here ends before anything is given up.
    if (!TryBeginLeaving()) co_return;
    co_await LeaveBattle(*this, *_gameFinishService, *_disconnectManager, *_loadMainSceneProcessor, *_sceneManager,
                         Services::CustomSceneEnum::Main);
}

}  // namespace Code::Battle

/*
 * Rebuilds a short score table at a fixed interval from pooled rows. Enabling the widget has the
 * leaderboard service update itself, and Update calls Rebuild whenever `_updateDelay` has passed.
 * Rebuild returns the old rows to the pool, adds the leading characters, and adds the own player's
 * row if it was not among them.
 */
#include "client/battle/hud/leaderboard_widget.h"

#include "client/battle/leaderboard/leaderboard_service.h"
#include "client/battle/repositories/repository_container.h"
#include "client/battle/room_flow/my_room_info_provider.h"
#include "client/battle/spawning/character_manager.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"

namespace Code::Battle {

void LeaderboardPlacePresenter::Describe(Engine::Schema<LeaderboardPlacePresenter>& schema) {
    schema.Field("_back", &LeaderboardPlacePresenter::_back)
        .Field("_placeText", &LeaderboardPlacePresenter::_placeText)
        .Field("_nicknameText", &LeaderboardPlacePresenter::_nicknameText)
        .Field("_scoreText", &LeaderboardPlacePresenter::_scoreText)
        .Field("_playerBackColor", &LeaderboardPlacePresenter::_playerBackColor);
}

void LeaderboardPlacePresenter::OnCreate() {
    // Read before Set first recolours the background, as this is the colour that other players'
    // rows go back to.
    _defaultBackColor = _back->GetColor();
}

void LeaderboardPlacePresenter::Set(int place, std::string nickname, int score, bool isPlayer) {
    _placeText->SetText(std::to_string(place));
    _nicknameText->SetText(std::move(nickname));
    _scoreText->SetText(std::to_string(score));
    // Set both ways because rows are reused: one that last showed the own player must lose its
    // highlight.
    _back->SetColor(isPlayer ? _playerBackColor : _defaultBackColor);
}

void LeaderboardWidget::Describe(Engine::Schema<LeaderboardWidget>& schema) {
    schema.Field("_source", &LeaderboardWidget::_source)
        .Field("_updateDelay", &LeaderboardWidget::_updateDelay)
        .Field("_otherPlaceCount", &LeaderboardWidget::_otherPlaceCount)
        .Inject(&LeaderboardWidget::_leaderboardService, &LeaderboardWidget::_repositoryContainer,
                &LeaderboardWidget::_characterManager, &LeaderboardWidget::_myRoomInfoProvider);
}

void LeaderboardWidget::OnCreate() {
    _source->GetNode().SetActive(false);
    _pool.SetSourceObject(_source);
}

void LeaderboardWidget::OnEnable() {
    _leaderboardService->UpdateAll();
}

void LeaderboardWidget::Update() {
    if (GetClock().Time() < _lastUpdateTime + _updateDelay) return;
    _lastUpdateTime = GetClock().Time();
    Rebuild();
}

void LeaderboardWidget::Rebuild() {
    // The exchange leaves `_activePlaces` empty for the new rows while the old ones go back to the
    // pool.
    _pool.Push(std::exchange(_activePlaces, {}));

    int place = 0;
    bool showsOwn = false;
    for (const auto& [characterIndex, score] : _leaderboardService->GetLeaderboard()) {
        auto nickname = NicknameOf(characterIndex);
        // A character without a nickname takes no place number, so the row after it closes the
        // gap: if the second of three is skipped, the third shows place 2.
        if (!nickname) continue;

        // While there is no own character index, this is false for every row.
        const bool isOwn = characterIndex == _myRoomInfoProvider->MyCharacterIndex();
        showsOwn |= isOwn;
        AddPlace(++place, std::move(*nickname), score, isOwn);
        if (place >= _otherPlaceCount) break;
    }
    // The own row comes on top of the limit: with an `_otherPlaceCount` of 3 and an own place of
    // 7, four rows show 1, 2, 3 and 7.
    if (!showsOwn) AddOwnPlace();
}

// Goes from character to player to nickname. Either step may fail, which is logged and makes
// Rebuild leave the row out.
std::optional<std::string> LeaderboardWidget::NicknameOf(int characterIndex) const {
    const auto playerIndex = _characterManager->TryGetPlayerIndexByCharacterIndex(characterIndex);
    if (!playerIndex) {
        Base::Log::Error("[LeaderboardWidget] Not found player index for character index {}", characterIndex);
        return std::nullopt;
    }
    if (const auto player = _repositoryContainer->PlayerRepository().Get(*playerIndex)) return player->Nickname;
    Base::Log::Error("[LeaderboardWidget] Not found player data with player index {}", *playerIndex);
    return std::nullopt;
}

void LeaderboardWidget::AddOwnPlace() {
    const auto playerIndex = _myRoomInfoProvider->MyPlayerIndex();
    const auto player = playerIndex ? _repositoryContainer->PlayerRepository().Get(*playerIndex) : nullptr;
    const auto own = _myRoomInfoProvider->MyCharacterIndex();
    // Without an own player or character no row is added, and nothing is logged.
    if (!player || !own) return;

    // The place comes from the service, not from the count in Rebuild, since the rows between are
    // not shown.
    AddPlace(_leaderboardService->GetPlace(*own), player->Nickname, _leaderboardService->GetScore(*own), true);
}

void LeaderboardWidget::AddPlace(int place, std::string nickname, int score, bool isPlayer) {
    const auto presenter = _activePlaces.emplace_back(_pool.Get());
    Engine::Node& node = presenter->GetNode();
    // A pooled row may still sit at its old position under the parent. Moving it to the end keeps
    // the rows in the order they are added.
    node.SetSiblingIndex(node.Parent()->ChildCount() - 1);
    presenter->Set(place, std::move(nickname), score, isPlayer);
}

}  // namespace Code::Battle

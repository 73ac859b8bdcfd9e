/*
 * Writes a leaderboard response into fixed text views: the best places through TopPlace, and the
 * local player's position, name and score from the board and the stored profile. The two refresh
 * methods don't depend on each other, and both require the response to carry a world leaderboard.
 */
#include "client/meta/rating/rating_panel.h"

#include "client/network/backend/player_storage.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "shared/model/backend/responses.h"

namespace Code::Meta {

void RatingPanel::Describe(Engine::Schema<RatingPanel>& schema) {
    schema.Inherit<MenuPage>()
        .Field("_playerPlaceText", &RatingPanel::_playerPlaceText)
        .Field("_playerNameText", &RatingPanel::_playerNameText)
        .Field("_playerScoreText", &RatingPanel::_playerScoreText)
        .Field("_topPlaces", &RatingPanel::_topPlaces)
        .Inject(&RatingPanel::_playerStorage);
}

void RatingPanel::RefreshTopPlaces(const Shared::Data::GetLeaderBoardResponse& lbResponse) {
    const auto& leaderBoard = Base::Required(lbResponse.WorldLeaderBoard, "The leaderboard");
    for (const TopPlace& place : _topPlaces) place.Show(leaderBoard.TopEntries);
}

void RatingPanel::RefreshPlayer(const Shared::Data::GetLeaderBoardResponse& lbResponse) {
    const auto& leaderBoard = Base::Required(lbResponse.WorldLeaderBoard, "The leaderboard");
    _playerPlaceText->SetText(std::to_string(leaderBoard.PlayerPosition));
    _playerNameText->SetText(Base::Required(_playerStorage->Get(), "The profile").NickName);

    const auto* entry = FindPlayerEntry(leaderBoard.NeighbourEntries, *_playerStorage);
    // The neighbour entries are searched first and the top entries are the fallback. When neither
    // list holds the player, the score text keeps what it showed before.
    if (!entry) entry = FindPlayerEntry(leaderBoard.TopEntries, *_playerStorage);
    if (entry) _playerScoreText->SetText(std::to_string(entry->Score));
}

}  // namespace Code::Meta

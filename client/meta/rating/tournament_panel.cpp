/*
 * Builds leaderboard rows by cloning a template under one parent, then numbers and fills them.
 * Entry rows and separators alike go through AddRow, which records the new node in _pool so that
 * OnClose can destroy it. Entry rows are also indexed by place number in _dataByPlace, which lets
 * cups be put on them later. Rows add up over successive calls until the page closes.
 */
#include "client/meta/rating/tournament_panel.h"

#include "client/network/backend/player_storage.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "shared/model/catalogue/rating.h"
#include "shared/model/profile/name_helpers.h"

namespace Code::Meta {

using Shared::Data::LeaderBoardEntry;

void PlaceData::Describe(Engine::Schema<PlaceData>& schema) {
    schema.Field("_placeText", &PlaceData::_placeText)
        .Field("_nameText", &PlaceData::_nameText)
        .Field("_scoreText", &PlaceData::_scoreText)
        .Field("_cupImage", &PlaceData::_cupImage);
}

void TournamentPanel::Describe(Engine::Schema<TournamentPanel>& schema) {
    schema.Inherit<MenuPage>()
        .Field("_scrollRect", &TournamentPanel::_scrollRect)
        .Field("_itemParent", &TournamentPanel::_itemParent)
        .Field("_placeItem", &TournamentPanel::_placeItem)
        .Field("_separator", &TournamentPanel::_separator)
        .Field("_emptyNotice", &TournamentPanel::_emptyNotice)
        .Field("_colorInTop", &TournamentPanel::_colorInTop)
        .Field("_topPlaces", &TournamentPanel::_topPlaces)
        .Inject(&TournamentPanel::_playerStorage);
}

bool TournamentPanel::CheckPlayerInTop(const std::vector<LeaderBoardEntry>& topList) const {
    return FindPlayerEntry(topList, *_playerStorage) != nullptr;
}

void TournamentPanel::InstanceTopPlaces(const std::vector<LeaderBoardEntry>& places) {
    const LeaderBoardEntry* own = FindPlayerEntry(places, *_playerStorage);
    int placeNumber = 1;
    for (const LeaderBoardEntry& entry : places) InstancePlace(entry, placeNumber++, &entry == own);

    // The cups have to come after the loop above, because InstancePlace is what fills
    // _dataByPlace. A place without a row or without a sprite gets no cup.
    for (const TopPlace& top : _topPlaces) {
        top.Show(places);
        const auto* row = _dataByPlace.Find(top.Place);
        if (!row || !top.CupSprite) continue;
        (*row)->_cupImage->SetSprite(top.CupSprite);
        (*row)->_cupImage->GetNode().SetActive(true);
    }
}

void TournamentPanel::InstanceNeighbourPlaces(const Shared::Data::LeaderBoardInfo& leaderBoard) {
    const auto& entries = leaderBoard.NeighbourEntries;
    const LeaderBoardEntry* own = FindPlayerEntry(entries, *_playerStorage);
    // This entry anchors the numbering below. For an empty list the pointer is never used, since
    // the loop doesn't run.
    if (!own) own = entries.data();
    for (const LeaderBoardEntry& entry : entries) {
        // The pointer difference is the entry's signed distance from the anchor. With
        // PlayerPosition 57 and the player third in the list, the distances -2, -1, 0 and 1 give
        // places 55, 56, 57 and 58.
        InstancePlace(entry, static_cast<int>(leaderBoard.PlayerPosition + (&entry - own)), &entry == own);
    }
}

void TournamentPanel::InstancePlace(const LeaderBoardEntry& entry, int placeNumber, bool isPlayer) {
    PlaceData& row = *AddRow(_placeItem->GetNode()).GetComponent<PlaceData>();
    row._placeText->SetText(std::to_string(placeNumber));
    row._nameText->SetText(Shared::Data::NameHelpers::ShownName(entry.Nickname));
    row._scoreText->SetText(std::to_string(entry.Score));
    if (isPlayer) row.RequireComponent<Engine::Image>().SetColor(_colorInTop);
    _dataByPlace.Set(placeNumber, row);
}

void TournamentPanel::InstanceSeparator() {
    AddRow(*_separator);
}

Engine::Node& TournamentPanel::AddRow(const Engine::Node& original) {
    Engine::Node& row = GetWorld().Instantiate(original, _itemParent.Get());
    _pool.emplace_back(row);
    row.SetActive(true);
    // The first row hides the empty notice, and repeating this for later rows changes nothing.
    // OnClose shows it again.
    _emptyNotice->SetActive(false);
    return row;
}

void TournamentPanel::OnClose() {
    // The exchange empties _pool before the first Destroy, so the member keeps no references to
    // destroyed rows and the next opening starts from an empty list.
    for (const auto& row : std::exchange(_pool, {})) row->Destroy();
    // The index refers to components on the rows just destroyed, so it has to be emptied together
    // with the pool.
    _dataByPlace.Clear();
    _emptyNotice->SetActive(true);
}

}  // namespace Code::Meta

/*
 * Fills the texts of one place from a ranked list, and finds the local player's entry by matching
 * profile and entry ids.
 */
#include "client/meta/rating/top_place.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "shared/model/catalogue/rating.h"
#include "shared/model/profile/name_helpers.h"
#include "shared/model/profile/player_storage.h"

namespace Code::Meta {

using Shared::Data::LeaderBoardEntry;

void TopPlace::Describe(Engine::Schema<TopPlace>& schema) {
    schema.Field("place", &TopPlace::Place)
        .Field("nameText", &TopPlace::NameText)
        .Field("scoreText", &TopPlace::ScoreText)
        .Field("cupSprite", &TopPlace::CupSprite);
}

void TopPlace::Show(const std::vector<LeaderBoardEntry>& topEntries) const {
    // Place counts from 1 and the vector from 0: with three entries, place 3 reads index 2, while
    // 0 (the default) and 4 return here before any indexing.
    if (Place < 1 || Place > std::ssize(topEntries)) return;

    const LeaderBoardEntry& entry = topEntries[static_cast<std::size_t>(Place - 1)];
    if (NameText) NameText->SetText(Shared::Data::NameHelpers::ShownName(entry.Nickname));
    if (ScoreText) ScoreText->SetText(std::to_string(entry.Score));
}

const LeaderBoardEntry* FindPlayerEntry(const std::vector<LeaderBoardEntry>& entries,
                                        Shared::Data::IPlayerStorage& playerStorage) {
    const auto player = playerStorage.Get();
    if (!player) return nullptr;
    const auto found = std::ranges::find(entries, player->StringId, &LeaderBoardEntry::PlayerId);
    // The pointer leads into the caller's vector, so it must not outlive that vector or a change
    // that moves its elements.
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace Code::Meta

#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace Engine {
class Text;
}

namespace Shared::Data {
class IPlayerStorage;
struct LeaderBoardEntry;
}  // namespace Shared::Data

namespace Code::Meta {

/// Where a leaderboard panel shows one of its best places. Any of the views may be left out.
struct TopPlace {
    /// From 1.
    int Place = 0;
    Engine::Ref<Engine::Text> NameText;
    Engine::Ref<Engine::Text> ScoreText;
    /// For the place's row, where the panel has rows.
    Engine::Sprite CupSprite;

    static void Describe(Engine::Schema<TopPlace>& schema);

    /// Leaves the texts as they are when the list doesn't reach this place.
    void Show(const std::vector<Shared::Data::LeaderBoardEntry>& topEntries) const;
};

/// The local player's first entry, or null.
const Shared::Data::LeaderBoardEntry* FindPlayerEntry(const std::vector<Shared::Data::LeaderBoardEntry>& entries,
                                                      Shared::Data::IPlayerStorage& playerStorage);

}  // namespace Code::Meta

#pragma once

#include <optional>

#include "framework/serialization/entity.h"
#include "shared/model/battle/team.h"
#include "shared/model/catalogue/game_item_type.h"

namespace Shared::Data {

/// An item placed on a map for one mode and team.
struct SceneObjectParameters final : Velmor::Entity<SceneObjectParameters> {
    GameItemType ItemType{};
    int ItemId = 0;
    int GameParametersId = 0;
    int MapId = 0;
    Team ForTeam = Team::Neutral;
    // Not on the wire.
    std::optional<float> X;
    std::optional<float> Y;
    std::optional<float> Z;

    static void Fields(auto& self, auto& field) {
        field(self.ItemType, self.ItemId, self.GameParametersId, self.MapId, self.ForTeam);
    }
};

struct SupplyBoxParameters {
    int CurrentUses = 0;
    int MaxUses = 0;
};

}  // namespace Shared::Data

#pragma once

#include "shared/model/storage/data_storage.h"
#include "tests/client/app/game_harness.h"
#include "tools/tour/battle_driver.h"

namespace Testing {

/// Rows of the catalogue.
namespace CharacterIds {
inline constexpr int kRam = 1, kSheep = 2, kWolf = 3, kDog = 4, kPig = 5, kBoar = 6, kQueen = 7, kBotRam = 8;
}
namespace PickUpIds {
inline constexpr int kHeart = 2, kGrass = 3, kMushroom = 4, kBomb = 5, kIvy = 6;
}

using Tour::DoTheFarmsPart;

/// The real battle scene, entered from an empty farm. Arrange the map first if need be, then start a battle:
///
///     ClearMap();
///     PlaceCharacter(CharacterIds::kSheep, {4, 0, 6});
///     StartSingleBattle();
///     Attack(Nearest(CharacterType::Sheep));
class BattleHarness : public GameHarness, public Tour::BattleDriver {
public:
    static constexpr int kFirstBossStage = 5;
    /// The first stage at which every kind but the queen is unlocked.
    static constexpr int kStageWithEveryKind = 16;
    /// Where `ClearMap` has every player spawn, with open ground all around.
    static constexpr Vector3 kSpawnPoint{0, 0, 6};

    BattleHarness() : BattleHarness(nullptr) {}

    /// One more player, on this one's clock and console. Stepping either steps both.
    std::unique_ptr<BattleHarness> AddPlayer() const;

    /// The static data of the next battle, to be changed at will. It starts the game, so set `Options` before.
    Shared::Data::DataStorage& Storage();
    /// Leaves no animal and no loot, and one place to spawn.
    void ClearMap();
    void PlaceCharacter(int characterId, Vector3 position);
    /// A pick-up or a loot box that is there from the start, and doesn't come back.
    void PlaceLoot(Shared::Data::GameItemType type, int itemId, Vector3 position);

    /// Chases `target` until the own ram attacks (whatever is in reach), and returns when that attack is over.
    void Attack(const Character& target);

private:
    explicit BattleHarness(const BattleHarness* first) : GameHarness(first), BattleDriver(static_cast<Driver&>(*this)) {
        ReplaceScene("farm");
    }
};

}  // namespace Testing

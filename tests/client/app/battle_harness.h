#pragma once

#include "client/battle/character/character.h"
#include "client/battle/gathering/gathering_item.h"
#include "shared/model/storage/data_storage.h"
#include "tests/client/app/game_harness.h"

namespace DevServer {
class Server;
}

namespace Testing {

/// Rows of the catalogue.
namespace CharacterIds {
inline constexpr int kRam = 1, kSheep = 2, kWolf = 3, kDog = 4, kPig = 5, kBoar = 6, kQueen = 7, kBotRam = 8;
}
namespace PickUpIds {
inline constexpr int kHeart = 2, kGrass = 3, kMushroom = 4, kBomb = 5, kIvy = 6;
}

/// Prepares what the real farm would for a battle: the profile, the unlocked kinds and a fresh stage quest.
void DoTheFarmsPart(Engine::Container& project);

/// The real battle scene, entered from an empty farm. Arrange the map first if need be, then start a battle:
///
///     ClearMap();
///     PlaceCharacter(CharacterIds::kSheep, {4, 0, 6});
///     StartSingleBattle();
///     Attack(Nearest(CharacterType::Sheep));
class BattleHarness : public GameHarness {
public:
    using Character = Code::Battle::Character;
    using CharacterType = Shared::Data::CharacterType;
    using Vector3 = Engine::Vector3;

    static constexpr int kFirstBossStage = 5;
    /// The first stage at which every kind but the queen is unlocked.
    static constexpr int kStageWithEveryKind = 16;
    /// Where `ClearMap` has every player spawn, with open ground all around.
    static constexpr Vector3 kSpawnPoint{0, 0, 6};

    BattleHarness() { ReplaceScene("farm"); }

    /// One more player, on this one's clock and console. Stepping either steps both.
    std::unique_ptr<BattleHarness> AddPlayer() const;

    /// The static data of the next battle, to be changed at will. It starts the game, so set `Options` before.
    Shared::Data::DataStorage& Storage();
    /// Leaves no animal and no loot, and one place to spawn.
    void ClearMap();
    void PlaceCharacter(int characterId, Vector3 position);
    /// A pick-up or a loot box that is there from the start, and doesn't come back.
    void PlaceLoot(Shared::Data::GameItemType type, int itemId, Vector3 position);

    /// Has the game ask `server` for routes, static data and rooms. Before the game starts.
    void UseServer(const DevServer::Server& server);

    /// Starts the game if need be, and returns in the frame in which the scene was loaded. The stage can only rise.
    void LoadBattle(int gameParameterId, int stage = 1);
    /// These two return when the own ram stands in the battle and the controls are up.
    void StartSingleBattle(int stage = 1);
    void StartOnlineBattle(const DevServer::Server& server);
    /// Returns when the loading screen has gone, for better or worse.
    void FinishLoading();
    /// Switches to the farm without any ending.
    void UnloadBattle();

    /// Raises when the own character isn't alive.
    Character& Me() const;
    /// Null when it isn't in the scene.
    Character* FindCharacter(int characterIndex) const;
    /// Nearest first, without the own character.
    std::vector<Character*> Characters(CharacterType type) const;
    Character& Nearest(CharacterType type) const;
    /// Nearest first.
    std::vector<Code::Battle::GatheringItem*> Items() const;
    /// A copy of the client's record.
    Shared::Data::LiveCharacterDataLight RecordOf(const Character& character) const;
    static Vector3 PositionOf(const Engine::Component& thing) { return thing.GetNode().Position(); }
    /// Along the ground.
    float DistanceTo(Vector3 point) const;

    /// `Errors`, but also without those of asking a router that isn't there, as every single battle does.
    Texts BattleErrors(Texts expected = {}) const;

    // Walking is done with the pointer, on the joystick.
    /// Holds the stick so that the ram heads that way in the world, until `Halt`. Runs one frame, or two the first
    /// time.
    void Steer(Vector3 direction);
    /// Lets go of the stick.
    void Halt();
    /// Walks around obstacles towards a goal that may move, until `done`; then halts. False when time runs out.
    [[nodiscard]] bool Pursue(const std::function<Vector3()>& goal, const std::function<bool()>& done,
                              Base::TimeSpan limit = std::chrono::seconds(30));
    /// Raises when it doesn't get there.
    void WalkTo(Vector3 point, float within = 0.5f);
    /// Chases `target` until the own ram attacks (whatever is in reach), and returns when that attack is over.
    void Attack(const Character& target);

private:
    explicit BattleHarness(const BattleHarness* first) : GameHarness(first) { ReplaceScene("farm"); }

    void RequireRunningBattle();
    bool IsMeAlive() const;

    bool _isSteering = false;
};

}  // namespace Testing

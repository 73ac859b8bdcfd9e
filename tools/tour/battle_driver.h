#pragma once

#include "client/battle/character/character.h"
#include "client/battle/gathering/gathering_item.h"
#include "shared/model/storage/data_storage.h"
#include "tools/tour/driver.h"

namespace Tour {

/// Prepares what the real farm would for a battle: the profile, the unlocked kinds and a fresh stage quest.
void DoTheFarmsPart(Engine::Container& project);

/// Takes a driver's game into the battle scene without the farm's help, and finds its way about there.
class BattleDriver {
public:
    using Character = Code::Battle::Character;
    using CharacterType = Shared::Data::CharacterType;
    using Vector3 = Engine::Vector3;

    explicit BattleDriver(Driver& driver) : _driver(driver) {}

    /// Starts the game if need be, and returns in the frame in which the scene was loaded. The stage can only rise.
    void LoadBattle(int gameParameterId, int stage = 1);
    /// These two return when the own ram stands in the battle and the controls are up.
    void StartSingleBattle(int stage = 1);
    void StartOnlineBattle(const DevServer::Server& server);
    /// Returns when the loading screen has gone, for better or worse.
    void FinishLoading();
    /// The same, but raises unless the battle is under way.
    void RequireRunningBattle();
    /// Switches to the farm without any ending.
    void UnloadBattle();

    bool IsMeAlive() const;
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
    /// What it takes to be allowed to bump the queen.
    int ExperienceForQueen() const;
    /// Where that level starts.
    int ExperienceForLevel(int level) const;
    static Vector3 PositionOf(const Engine::Component& thing) { return thing.GetNode().Position(); }
    Vector3 Here() const { return PositionOf(Me()); }
    /// Along the ground.
    float DistanceTo(Vector3 point) const;

    /// `Errors`, but also without those of asking a router that isn't there, as every single battle does.
    Driver::Texts BattleErrors(Driver::Texts expected = {}) const;

    // Walking is done with the pointer, on the joystick.
    /// Walks around obstacles towards a goal that may move, until `done`; then halts. False when time runs out.
    [[nodiscard]] bool Pursue(const std::function<Vector3()>& goal, const std::function<bool()>& done,
                              Base::TimeSpan limit = std::chrono::seconds(30));
    /// Raises when it doesn't get there.
    void WalkTo(Vector3 point, float within = 0.5f);

private:
    Driver& _driver;
};

}  // namespace Tour

#pragma once

#include "client/services/stages/quest.h"
#include "client/services/stats/game_result.h"
#include "platform/application/random.h"
#include "tools/tour/battle_driver.h"
#include "tools/tour/wayfinding.h"

namespace Tour {

/// How quick its eyes are, and what it knows of the game.
struct Skill {
    int QuickestLookMs = 0;
    int SlowestLookMs = 0;
    /// Steers around dogs, blasts and unwanted tussles, runs from a bomb and keeps errands away from dogs.
    bool Evades = false;
    /// Weighs what each animal and item is worth against the time it takes, and fetches a heart when low. Without,
    /// it walks to the nearest animal, or the nearest of what its quest names.
    bool Weighs = false;
    /// Knows that a ram or a dog on guard bites back, and leaves it be until it is busy with someone else. Without, it
    /// walks into one as into a sheep.
    bool KnowsWhoBites = false;

    bool operator==(const Skill&) const = default;
};
inline constexpr Skill kPractised{
    .QuickestLookMs = 250, .SlowestLookMs = 550, .Evades = true, .Weighs = true, .KnowsWhoBites = true};
/// Someone in their first battle: walks up to the nearest animal, dogs included, bumps it if it can, and dodges
/// nothing. A quest that names an animal or grass sends it to the nearest of those.
inline constexpr Skill kNewcomer{.QuickestLookMs = 500, .SlowestLookMs = 500};

/// Plays the battle that its driver's game is in, by the joystick alone, as a person of some `Skill` would.
///
/// A few times a second it takes a look and picks whatever brings the goal nearest for the time it costs, as far as it
/// knows. Until the next look it walks to where that thing *was*, with an aim that is a little off. It runs no frame
/// itself, so any number can share a clock:
///
///     while (!ann.Outcome() && !bob.Outcome()) {
///         ann.Act();
///         bob.Act();
///         driver.Step();
///     }
class BattlePlayer {
public:
    /// What fair play logs as errors: someone else was quicker (at a bomb too, that another ram had lit already), or
    /// the news of a death, a pick-up or a hand-over was still on its way.
    static inline const Driver::Texts kLostRaces{
        "Target is under attack",
        "ProcessAttackEvent: can not find",
        "Can not find character",
        "Can not find target character",
        "Can not get scene object",
        "No scene object with index",
        "The sender does not control character",
        "Scene object already added as bomb",
    };

    /// One for each battle. It may be made before the scene has loaded, and outlive it.
    BattlePlayer(Driver& driver, std::uint64_t seed, Skill skill = kPractised)
        : _driver(driver), _battle(driver), _random(seed), _skill(skill) {}

    /// Once a frame. While there is nothing to steer, it only lets go of the stick.
    void Act();
    /// Absent until the battle has ended; `None` for one that was left or cut off.
    std::optional<Code::Services::GameEndResult> Outcome() const { return _outcome; }
    /// Acts and steps until `done` or the battle's end. Says whether `done` came true.
    bool PlayUntil(const std::function<bool()>& done, Base::TimeSpan limit = std::chrono::minutes(15));
    /// Absent when `limit` runs out first.
    std::optional<Code::Services::GameEndResult> PlayToTheEnd(Base::TimeSpan limit = std::chrono::minutes(15));

private:
    using Vector3 = Engine::Vector3;

    /// What there is to play for at the moment.
    struct Goal {
        /// `Score` for a boss too, and `None` online.
        Code::Services::QuestType Quest = Code::Services::QuestType::None;
        bool IsOnline = false;
        bool IsReadyForQueen = false;
        int Hearts = 0;
    };

    /// Something to walk to.
    struct Errand {
        Vector3 Place{0};
        /// It stops this near.
        float Reach = 0;
        /// Worth for each second that it takes.
        float Rate = 0;
    };

    bool CanSteer();
    void Look();
    Goal ReadGoal() const;
    void MindTheDogs();
    void ConsiderCharacters(const Goal& goal);
    void Stalk(const Code::Battle::Character& quarry, float worth);
    void ConsiderItems(const Goal& goal);
    void Consider(Vector3 place, float reach, float worth, float secondsThere);
    float WorthOf(const Code::Battle::Character& character, const Goal& goal) const;
    float WorthOf(const Code::Battle::GatheringItem& item, const Goal& goal) const;
    void Roam();
    void Walk();

    const Shared::Data::DataStorage& Catalogue() const;
    /// Null for a box.
    std::shared_ptr<const Shared::Data::PickUp> PickUpOf(const Code::Battle::GatheringItem& item) const;
    const Engine::NavMesh& Ground() const;
    Vector3 Here() const { return _battle.Here(); }

    Driver& _driver;
    BattleDriver _battle;
    Platform::Random _random;
    Skill _skill;

    bool _hasBegun = false;
    std::optional<Code::Services::GameEndResult> _outcome;
    Base::TimeSpan _nextLook{};
    std::optional<Errand> _errand;
    std::vector<Hazard> _hazards;
    std::vector<Vector3> _dogs;
    float _aimError = 0;
    /// Where it goes while nothing is worth an errand.
    std::optional<Vector3> _landmark;
};

}  // namespace Tour

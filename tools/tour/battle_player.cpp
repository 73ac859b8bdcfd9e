/*
 * Plays a battle by deciding in each frame how to hold the joystick. Act asks CanSteer, which also
 * notes the battle's beginning and end; when a look is due, Look rebuilds the errand, the hazards
 * and the dogs from the scene, and Walk steers by them until the next look. Characters and items
 * compete through Consider, which keeps the one with the highest worth per second. The dogs have
 * to be noted before that, since they make places near them dearer. All chance comes from the one
 * seeded generator, so an added or moved draw changes how a seed plays out.
 */
#include "tools/tour/battle_player.h"

#include "client/battle/boss/active_boss_provider.h"
#include "client/battle/npc/s_target_component.h"
#include "client/battle/quests/quest_tracker.h"
#include "client/battle/score/score_service.h"
#include "client/battle/spawning/character_manager.h"
#include "client/battle/stats/player_character_stats_provider.h"
#include "client/services/stats/project_stats_provider.h"
#include "engine/navigation/nav_surface.h"
#include "shared/model/storage/storage_container.h"
#include "shared/model/storage/storage_helpers.h"

namespace Tour {

using namespace Code::Battle;
using namespace Code::Services;
using namespace Shared::Data;
using namespace std::chrono_literals;

namespace {

// The hands and eyes of a person.
constexpr float kAimErrorDegrees = 12;
/// Reading the goal, before the first step.
constexpr auto kFirstLook = 1500ms;

/// With so few hearts left, one more comes before anything else.
constexpr int kLowHealth = 3;
// A worth that outbids ordinary ones: a heart 10 seconds away rates 100 a second, a quest animal
// worth 1 and 2 seconds away only 0.5.
constexpr float kUrgent = 1000;
// An estimate for weighing errands; nothing waits for it to pass.
constexpr float kTussleSeconds = 2;
constexpr float kItemReach = 1.2f;
/// A ram or a dog can be bumped only while it bumps someone else: it is followed at this distance until it does.
constexpr float kStalkingDistance = 3;
/// Kept around a blast, and around the reach within which an unwanted tussle would start by itself.
constexpr float kBerth = 0.5f;
/// A dog as near as this arrives before a tussle is over. The cost is in seconds.
constexpr float kDogsRun = 9;
constexpr float kCostOfABite = 4;

struct Quarry {
    CharacterType Kind;
    QuestType Quest;
    ScoreActionType Action;
};

// The queen has no row because WorthOf deals with her first. Any other kind that reaches WorthOf
// offline needs one, as the lookup there has no fallback.
constexpr std::array kQuarries{
    Quarry{CharacterType::Sheep, QuestType::SheepSex, ScoreActionType::SheepSex},
    Quarry{CharacterType::Raw, QuestType::RamSex, ScoreActionType::RamSex},
    Quarry{CharacterType::Wolf, QuestType::WolfSex, ScoreActionType::WolfSex},
    Quarry{CharacterType::Dog, QuestType::DogSex, ScoreActionType::DogSex},
    Quarry{CharacterType::Pig, QuestType::PigSex, ScoreActionType::PigSex},
    Quarry{CharacterType::Boar, QuestType::BoarSex, ScoreActionType::BoarSex},
};

bool IsOnGuard(const Character& character) {
    const bool guards = character.Type() == CharacterType::Raw || character.Type() == CharacterType::Dog;
    return guards && !STargetComponent::Of(character).InAttack();
}

float PointsFor(ScoreActionType action, const Driver& driver) {
    return static_cast<float>(driver.Service<IScoreConfiguration>().GetPointsByActionType().At(action));
}

}  // namespace

// Looking comes before walking, so a new errand is followed in the same frame.
void BattlePlayer::Act() {
    if (!CanSteer()) return _driver.ReleaseStick();
    if (Base::Time::Elapsed() >= _nextLook) Look();
    Walk();
}

bool BattlePlayer::PlayUntil(const std::function<bool()>& done, Base::TimeSpan limit) {
    // `done` is asked before the limit and the outcome, so it wins when it comes true on the last
    // frame or together with the battle's end.
    for (auto frames = limit / Driver::kFrame; !done(); --frames) {
        if (frames <= 0 || _outcome) return false;
        Act();
        _driver.Step();
    }
    return true;
}

std::optional<GameEndResult> BattlePlayer::PlayToTheEnd(Base::TimeSpan limit) {
    PlayUntil([] { return false; }, limit);
    return _outcome;
}

bool BattlePlayer::CanSteer() {
    if (_outcome) return false;
    const auto& stats = _driver.Service<IProjectStatsProvider>();
    const bool isOn = _driver.IsLoaded("Game") && stats.GameStarted();
    // Before the battle has begun, not being on only means waiting. Afterwards it is the end: if
    // the game still counts as started, the scene was left, which gives `None`; otherwise the game
    // has a result of its own.
    if (_hasBegun && !isOn) _outcome = stats.GameStarted() ? GameEndResult::None : stats.LastGameResult();
    // A missing ram alone sets no outcome, so the player carries on if it comes back.
    if (!isOn || !_battle.IsMeAlive()) return false;
    if (!_hasBegun) {
        if (!_driver.IsShown("ControlsPanel") || _driver.IsShown("Game/Loader")) return false;
        _hasBegun = true;
        // Until this first look there is no errand, so Walk leaves the stick alone.
        _nextLook = Base::Time::Elapsed() + kFirstLook;
    }
    return true;
}

void BattlePlayer::Look() {
    _nextLook =
        Base::Time::Elapsed() + std::chrono::milliseconds(_random.Range(_skill.QuickestLookMs, _skill.SlowestLookMs));
    // Drawn once for each look, so the ram drifts steadily to one side between looks and doesn't
    // jitter.
    _aimError = _random.Range(-kAimErrorDegrees, kAimErrorDegrees);
    _errand.reset();
    _hazards.clear();
    _dogs.clear();

    const Goal goal = ReadGoal();
    // Must come before the two calls below, because Consider reads the dogs. A quest for dogs
    // skips it, or the ram would shun its own quarry.
    if (_skill.Evades && goal.Quest != QuestType::DogSex) MindTheDogs();
    ConsiderCharacters(goal);
    ConsiderItems(goal);
    if (!_errand) Roam();
}

// Online comes first, then a boss, then the stage quest. With none of them the quest stays `None`,
// and offline only a heart can then be worth an errand.
BattlePlayer::Goal BattlePlayer::ReadGoal() const {
    const LiveCharacterDataLight me = _battle.RecordOf(_battle.Me());
    Goal goal{.Hearts = me.CurrentHealth};
    if (_driver.Service<IProjectStatsProvider>().GameParameterId() == Project::GameParameters::MULTIPLAYER) {
        goal.IsOnline = true;
        goal.IsReadyForQueen = me.Experience >= _battle.ExperienceForQueen();
    } else if (_driver.Service<IActiveBossProvider>().HasBoss()) {
        goal.Quest = QuestType::Score;
    } else if (const auto quest = _driver.Service<IQuestTracker>().StageQuest()) {
        goal.Quest = quest->Type();
    }
    return goal;
}

void BattlePlayer::MindTheDogs() {
    for (const Character* dog : _battle.Characters(CharacterType::Dog)) {
        _dogs.push_back(BattleDriver::PositionOf(*dog));
        _hazards.push_back({_dogs.back(), kStalkingDistance + kBerth});
    }
}

void BattlePlayer::ConsiderCharacters(const Goal& goal) {
    const float reach = _driver.Service<IPlayerCharacterStatsProvider>().AttackRadius();
    for (const Character* character : _driver.Service<ICharacterManager>().GetAll()) {
        if (character == &_battle.Me() || STargetComponent::Of(*character).IsBusy()) continue;
        const Vector3 place = BattleDriver::PositionOf(*character);
        const float worth = WorthOf(*character, goal);
        if (!IsOnGuard(*character) || !_skill.KnowsWhoBites) {
            if (worth == 0) _hazards.push_back({place, reach + 2 * kBerth});
            // Stops at half the attack radius, which leaves room for the animal to move before the
            // next look. A worth of 0 gives a rate of 0, which Consider drops.
            Consider(place, reach / 2, worth, kTussleSeconds);
        } else if (goal.Quest != QuestType::Score && !goal.IsOnline) {
            // Reached only when a stage quest is played. For points or online, one on guard is no
            // errand at all.
            Stalk(*character, worth);
        }
    }
}

void BattlePlayer::Stalk(const Character& quarry, float worth) {
    const Vector3 place = BattleDriver::PositionOf(quarry);
    const float wait = STargetComponent::Of(quarry).IsTired() ? 3 * kTussleSeconds : 2 * kTussleSeconds;
    if (quarry.Type() != CharacterType::Dog) return Consider(place, kStalkingDistance, worth, wait);

    // A dog goes for the nearest ram, so the place to be is behind another one.
    for (const Character* bait : _battle.Characters(CharacterType::Raw)) {
        const Vector3 baitPlace = BattleDriver::PositionOf(*bait);
        // The spot lies beyond the bait as seen from the dog: with the dog at 0 and the bait at
        // 10, it is at 13. Each unit between those two counts as one more second of waiting.
        Consider(baitPlace + Engine::Normalized(baitPlace - place) * kStalkingDistance, kItemReach, worth,
                 wait + GroundDistance(place, baitPlace));
    }
}

void BattlePlayer::ConsiderItems(const Goal& goal) {
    const float reach = _driver.Service<IPlayerCharacterStatsProvider>().AttackRadius();
    for (const GatheringItem* item : _battle.Items()) {
        const Vector3 place = BattleDriver::PositionOf(*item);
        const auto pickUp = PickUpOf(*item);
        if (pickUp && pickUp->Type == PickupType::Bomb) {
            // With a Value2 of 4 the blast is 4.5, and the flight below leads to 9 from the bomb.
            // Its squared urgency outbids even a heart.
            const float blast = static_cast<float>(pickUp->Value2.value_or(0)) + kBerth;
            _hazards.push_back({place, item->IsGathered() ? blast : reach + kBerth});
            // Standing by one lights it, if it isn't lit already.
            if (_skill.Evades && _battle.DistanceTo(place) < _hazards.back().Radius) {
                Consider(place + Engine::Normalized(Here() - place) * 2.0f * blast, kItemReach, kUrgent * kUrgent, 1);
            }
        } else if (!item->IsGathered() && item->GathererCharacters().size() < 2) {
            Consider(place, kItemReach, WorthOf(*item, goal), pickUp ? pickUp->PickUpTimeSec : kTussleSeconds);
        }
    }
}

void BattlePlayer::Consider(Vector3 place, float reach, float worth, float secondsThere) {
    const float speed = _driver.Service<IPlayerCharacterStatsProvider>().BaseMoveSpeed();
    const bool isGuarded =
        std::ranges::any_of(_dogs, [=](Vector3 dog) { return GroundDistance(dog, place) < kDogsRun; });
    // At speed 5, something worth 1 that is 10 away and takes 2 seconds rates 1 / 4 = 0.25; with a
    // dog near it, 1 / 8 = 0.125.
    const float rate = worth / (_battle.DistanceTo(place) / speed + secondsThere + (isGuarded ? kCostOfABite : 0));
    // Strictly greater, so a worth of 0 never becomes an errand and the first of two equals stays.
    if (rate > (_errand ? _errand->Rate : 0)) _errand = {place, reach, rate};
}

float BattlePlayer::WorthOf(const Character& character, const Goal& goal) const {
    if (character.Type() == CharacterType::Queen) return goal.IsReadyForQueen ? kUrgent : 0;
    // Once ready for the queen, everyone else is worth nothing, which also turns those not on
    // guard into hazards.
    if (goal.IsReadyForQueen) return 0;
    if (goal.IsOnline) {
        if (!_skill.Weighs) return 1;
        return static_cast<float>(Catalogue().Characters[character.Id()]->ExperienceForFuck.value_or(0));
    }
    const Quarry& quarry = *std::ranges::find(kQuarries, character.Type(), &Quarry::Kind);
    if (goal.Quest == QuestType::Score) return _skill.Weighs ? PointsFor(quarry.Action, _driver) : 1;
    return goal.Quest == quarry.Quest ? 1 : 0;
}

float BattlePlayer::WorthOf(const GatheringItem& item, const Goal& goal) const {
    const auto pickUp = PickUpOf(item);
    if (!_skill.Weighs) {
        // Only what the quest names.
        const bool isGrass = pickUp && pickUp->Type == PickupType::LibidoIncrease;
        return isGrass && goal.Quest == QuestType::EatingGrass ? 1 : 0;
    }
    // Comes before the queen's check, so a ram low on hearts still heals when it is ready for her.
    if (pickUp && pickUp->Type == PickupType::HealthIncrease && goal.Hearts <= kLowHealth) return kUrgent;
    if (goal.IsReadyForQueen || item.Type() == RelatedObjectType::DeathBox) return 0;
    if (goal.IsOnline) {
        return static_cast<float>(StorageHelpers::GetParameterValue<int>(
            Catalogue(), pickUp ? "ExperiencePerPickup" : "ExperiencePerLootBox"));
    }
    if (!pickUp || pickUp->Type != PickupType::LibidoIncrease) return 0;
    if (goal.Quest == QuestType::Score) return PointsFor(ScoreActionType::GrassEating, _driver);
    return goal.Quest == QuestType::EatingGrass ? 1 : 0;
}

void BattlePlayer::Roam() {
    constexpr float kStride = 14;
    constexpr float kNear = 4;
    // The landmark outlives a look, or the ram would turn about each time. The chance frees it
    // from a spot it can't get to: one look in 20, about 8 seconds at a practised player's pace.
    if (!_landmark || _battle.DistanceTo(*_landmark) < kNear || _random.Chance(0.05f)) {
        _landmark = Ground().Nearest(Here() + Turned(Engine::kForward, _random.Range(0.0f, 360.0f)) * kStride, kStride);
    }
    if (_landmark) _errand = {.Place = *_landmark};
}

void BattlePlayer::Walk() {
    const bool hasArrived = !_errand || _battle.DistanceTo(_errand->Place) <= _errand->Reach;
    if (hasArrived || STargetComponent::Of(_battle.Me()).IsEngaged()) return _driver.ReleaseStick();
    // The way is found anew in each frame, but the errand's place stays as it was at the last
    // look.
    const Vector3 corner = NextCorner(Ground(), Here(), _errand->Place);
    const std::span<const Hazard> hazards = _skill.Evades ? _hazards : std::span<const Hazard>();
    // The aim error is added after dodging, so even a course past a hazard can be up to 12 degrees
    // off.
    _driver.HoldStick(Turned(HeadingPast(hazards, Ground(), Here(), corner), _aimError));
}

const DataStorage& BattlePlayer::Catalogue() const {
    return *_driver.Service<IStorageContainer>().RequireStorage();
}

std::shared_ptr<const PickUp> BattlePlayer::PickUpOf(const GatheringItem& item) const {
    return item.Type() == RelatedObjectType::PickUp ? Catalogue().PickUps[item.ItemId()] : nullptr;
}

// Looked up at each call, since the player may be made before the scene has loaded.
const Engine::NavMesh& BattlePlayer::Ground() const {
    return _driver.Find<Engine::NavSurface>().Mesh();
}

}  // namespace Tour

/*
 * Takes the driver's game into a battle and answers questions about what is in the scene, through
 * the game's own services. Loading goes from raising the stage, through the farm's preparations,
 * to the scene change; the starters then wait for the loading screen to go and check that the own
 * ram is there. Nothing about the battle is kept between calls, as queries ask the services again.
 * Sorted lists, distances and walking are measured from the own ram, so they need it alive.
 */
#include "tools/tour/battle_driver.h"

#include <fmt/format.h>

#include "client/battle/room_flow/my_room_info_provider.h"
#include "client/battle/spawning/character_manager.h"
#include "client/battle/updates/gathering_items_repository.h"
#include "client/meta/profile/first_run_profile.h"
#include "client/network/backend/player_storage.h"
#include "client/services/images/character_image_provider.h"
#include "client/services/scenes/custom_scene_manager.h"
#include "client/services/stages/active_stage_service.h"
#include "client/services/stages/available_npc_service.h"
#include "client/services/stages/current_stage_provider.h"
#include "client/services/stats/project_stats_provider.h"
#include "client/services/stats/selected_character_provider.h"
#include "engine/navigation/nav_surface.h"
#include "shared/model/storage/storage_container.h"
#include "shared/model/storage/storage_helpers.h"
#include "shared/model/time/time_provider.h"
#include "tools/tour/wayfinding.h"

namespace Tour {

using namespace Code::Battle;
using namespace Code::Services;
using namespace Shared::Data;
using namespace std::chrono_literals;

namespace {

template <class Thing>
std::vector<Thing*> NearestFirst(const BattleDriver& battle, std::vector<Thing*> things) {
    // Stable, so things at equal distance keep the order in which the service gave them.
    std::ranges::stable_sort(things, {},
                             [&](const Thing* thing) { return battle.DistanceTo(battle.PositionOf(*thing)); });
    return things;
}

}  // namespace

void DoTheFarmsPart(Engine::Container& project) {
    Code::Meta::ProcessPlayer(project.Resolve<Code::Network::IClientPlayerStorage>(), project.Resolve<ITimeProvider>());
    project.Resolve<ICharacterImageProvider>().Initialize().Result();
    project.Resolve<ISelectedCharacterProvider>().Initialize().Result();
    project.Resolve<IAvailableNpcService>().RefreshAvailable();
    project.Resolve<IActiveStageService>().ResetQuest(StageType::Raw);
}

void BattleDriver::LoadBattle(int gameParameterId, int stage) {
    if (!_driver.IsRunning()) _driver.Start();
    // Only ever raised: with the game at stage 3, asking for 2 changes nothing and the battle is
    // one of stage 3.
    auto& stages = _driver.Service<ICurrentStageProvider>();
    while (stages.Get(StageType::Raw) < stage) stages.IncreaseStage(StageType::Raw);
    DoTheFarmsPart(_driver.World().Project().GetContainer());
    // Set before the scene loads. BattlePlayer later reads the same id to tell an online battle
    // from a single one.
    _driver.Service<IProjectStatsProvider>().SetGameParameterId(gameParameterId);
    _driver.Await(_driver.Service<ICustomSceneManager>().LoadSceneAndSetActive(CustomSceneEnum::Game));
}

void BattleDriver::StartSingleBattle(int stage) {
    LoadBattle(Project::GameParameters::SINGLE, stage);
    RequireRunningBattle();
}

void BattleDriver::StartOnlineBattle(const DevServer::Server& server) {
    // Comes before LoadBattle, which may start the game.
    _driver.UseServer(server);
    LoadBattle(Project::GameParameters::MULTIPLAYER);
    RequireRunningBattle();
}

void BattleDriver::FinishLoading() {
    const Engine::Node& loader = _driver.NodeAt("Game/Loader");
    if (!_driver.StepUntil([&] { return !loader.ActiveSelf(); }, 2min))
        throw Base::Error("The loading screen stays up");
}

void BattleDriver::UnloadBattle() {
    _driver.Await(_driver.Service<ICustomSceneManager>().LoadSceneAndSetActive(CustomSceneEnum::Farm));
}

Character& BattleDriver::Me() const {
    const auto index = _driver.Service<IMyRoomInfoProvider>().MyCharacterIndex();
    return Base::Required(_driver.Service<ICharacterManager>().TryGetCharacterByIndex(index), "The own character");
}

Character* BattleDriver::FindCharacter(int characterIndex) const {
    return _driver.Service<ICharacterManager>().TryGetCharacterByIndex(characterIndex);
}

std::vector<Character*> BattleDriver::Characters(CharacterType type) const {
    std::vector<Character*> characters = _driver.Service<ICharacterManager>().GetCharactersByType(type);
    // The own ram is in the list when `type` is its kind. Me() raises without one, so this needs
    // the own ram alive whatever the type.
    std::erase(characters, &Me());
    return NearestFirst(*this, std::move(characters));
}

Character& BattleDriver::Nearest(CharacterType type) const {
    const std::vector<Character*> characters = Characters(type);
    if (characters.empty()) Base::ThrowMissing(fmt::format("A {}", Base::EnumName(type)));
    return *characters.front();
}

std::vector<GatheringItem*> BattleDriver::Items() const {
    return NearestFirst(*this, _driver.Service<IGatheringItemsRepository>().GetAll({}));
}

LiveCharacterDataLight BattleDriver::RecordOf(const Character& character) const {
    return Base::Required(_driver.Service<ILiveCharacterRepository>().Get(character.CharacterIndex()),
                          "The live record");
}

int BattleDriver::ExperienceForQueen() const {
    const auto storage = _driver.Service<IStorageContainer>().RequireStorage();
    // The parameter holds a level, so the level table has to turn it into experience.
    return ExperienceForLevel(StorageHelpers::GetParameterValue<int>(*storage, "QueenSexLevel"));
}

// Goes by the level's number and not the row's position, so order and gaps in the table don't
// matter. A level without a row raises.
int BattleDriver::ExperienceForLevel(int level) const {
    for (const CharacterLevel& row : _driver.Service<IStorageContainer>().RequireStorage()->CharacterLevels) {
        if (row.Level == level) return row.Experience;
    }
    Base::ThrowMissing(fmt::format("Level {}", level));
}

float BattleDriver::DistanceTo(Vector3 point) const {
    return GroundDistance(PositionOf(Me()), point);
}

Driver::Texts BattleDriver::BattleErrors(Driver::Texts expected) const {
    expected.insert(expected.end(), {"(GetServerInfoListRequest)", "error getting backends"});
    return _driver.Errors(std::move(expected));
}

// The limit is turned into a number of frames. `goal` is asked anew for each step, and the walk
// also ends when the own ram is gone, so `done` must cope with a missing ram.
bool BattleDriver::Pursue(const std::function<Vector3()>& goal, const std::function<bool()>& done,
                          Base::TimeSpan limit) {
    const Engine::NavMesh& ground = _driver.Find<Engine::NavSurface>().Mesh();
    for (auto frames = limit / Driver::kFrame; frames > 0 && !done() && IsMeAlive(); --frames) {
        const Vector3 here = PositionOf(Me());
        _driver.Steer(NextCorner(ground, here, goal()) - here);
    }
    // Asked once more after the loop, so that success on the very last frame counts, and before
    // halting, so that halting can't change the answer.
    const bool isDone = done();
    _driver.Halt();
    return isDone;
}

void BattleDriver::WalkTo(Vector3 point, float within) {
    // IsMeAlive comes first because DistanceTo raises without an own ram. When already in range,
    // say 0.4 away with the default 0.5, it returns without steering.
    if (!Pursue([=] { return point; }, [&] { return IsMeAlive() && DistanceTo(point) <= within; })) {
        throw Base::Error(fmt::format("The ram did not reach ({}, {})", point.x, point.z));
    }
}

void BattleDriver::RequireRunningBattle() {
    FinishLoading();
    // A loading screen that has gone doesn't prove a battle, so the ram and the disconnect panel
    // are checked too.
    if (!IsMeAlive() || _driver.IsShown("DisconnectPanel")) {
        throw Base::Error(fmt::format("The battle did not start:\n{}", fmt::join(_driver.Errors(), "\n")));
    }
    _driver.Step();
}

bool BattleDriver::IsMeAlive() const {
    return _driver.Service<IMyRoomInfoProvider>().MyCharacterIndex().has_value();
}

}  // namespace Tour

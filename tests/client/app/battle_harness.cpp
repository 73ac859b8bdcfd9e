#include "tests/client/app/battle_harness.h"

#include <fmt/format.h>

#include "client/battle/npc/s_target_component.h"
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
#include "client/services/start/file_storage_provider.h"
#include "client/services/stats/project_stats_provider.h"
#include "client/services/stats/selected_character_provider.h"
#include "engine/navigation/nav_surface.h"
#include "shared/model/time/time_provider.h"
#include "tools/dev-server/server.h"

namespace Testing {

using namespace Code::Battle;
using namespace Code::Services;
using namespace Shared::Data;
using namespace std::chrono_literals;

namespace {

/// Well past the joystick's rim, in pixels.
constexpr float kFullDeflection = 120;

template <class Thing>
std::vector<Thing*> NearestFirst(const BattleHarness& battle, std::vector<Thing*> things) {
    std::ranges::stable_sort(things, {},
                             [&](const Thing* thing) { return battle.DistanceTo(battle.PositionOf(*thing)); });
    return things;
}

template <class Row>
int NextId(const Velmor::EntityDictionary<Row>& rows) {
    int highest = 0;
    for (const Row& row : rows) highest = std::max(highest, row.Id);
    return highest + 1;
}

}  // namespace

void DoTheFarmsPart(Engine::Container& project) {
    Code::Meta::ProcessPlayer(project.Resolve<Code::Network::IClientPlayerStorage>(), project.Resolve<ITimeProvider>());
    project.Resolve<ICharacterImageProvider>().Initialize().Result();
    project.Resolve<ISelectedCharacterProvider>().Initialize().Result();
    project.Resolve<IAvailableNpcService>().RefreshAvailable();
    project.Resolve<IActiveStageService>().ResetQuest(StageType::Raw);
}

std::unique_ptr<BattleHarness> BattleHarness::AddPlayer() const {
    return std::unique_ptr<BattleHarness>(new BattleHarness(this));
}

DataStorage& BattleHarness::Storage() {
    if (!IsRunning()) Start();
    return *Service<IFileStorageProvider>().Get();
}

void BattleHarness::ClearMap() {
    DataStorage& storage = Storage();
    storage.CharactersOnMap.Clear();
    storage.LootSpawnPoints.Clear();
    storage.LootSpawnParameters.Clear();
    for (SpawnPoint& point : storage.SpawnPoints) {
        point.PositionX = kSpawnPoint.x;
        point.PositionZ = kSpawnPoint.z;
    }
    storage.FillRelatedEntities();
}

void BattleHarness::PlaceCharacter(int characterId, Vector3 position) {
    auto& rows = Storage().CharactersOnMap;
    CharacterOnMap row;
    row.Id = NextId(rows);
    row.CharacterId = characterId;
    row.PositionX = position.x;
    row.PositionZ = position.z;
    rows.Add(row);
}

void BattleHarness::PlaceLoot(GameItemType type, int itemId, Vector3 position) {
    DataStorage& storage = Storage();
    LootSpawnPoint point;
    point.Id = NextId(storage.LootSpawnPoints);
    point.MapId = storage.Maps.begin()->Id;
    point.PositionX = position.x;
    point.PositionZ = position.z;
    point.FilledPercent = 100;
    storage.LootSpawnPoints.Add(point);

    LootSpawnParameters loot;
    loot.Id = NextId(storage.LootSpawnParameters);
    loot.LootSpawnPointId = point.Id;
    loot.ItemType = type;
    loot.ItemId = itemId;
    loot.SpawnWeight = 1;
    storage.LootSpawnParameters.Add(loot);
    storage.FillRelatedEntities();
}

void BattleHarness::UseServer(const DevServer::Server& server) {
    const std::string settings = fmt::format(R"({{"RouterUrl": "http://127.0.0.1:{}"}})", server.HttpPort());
    if (IsRunning() && Options.Settings.Json != settings) throw Base::Error("The game runs with another router");
    Options.Settings.Json = settings;
}

void BattleHarness::LoadBattle(int gameParameterId, int stage) {
    if (!IsRunning()) Start();
    auto& stages = Service<ICurrentStageProvider>();
    while (stages.Get(StageType::Raw) < stage) stages.IncreaseStage(StageType::Raw);
    DoTheFarmsPart(World().Project().GetContainer());
    Service<IProjectStatsProvider>().SetGameParameterId(gameParameterId);
    Await(Service<ICustomSceneManager>().LoadSceneAndSetActive(CustomSceneEnum::Game));
}

void BattleHarness::StartSingleBattle(int stage) {
    LoadBattle(Project::GameParameters::SINGLE, stage);
    RequireRunningBattle();
}

void BattleHarness::StartOnlineBattle(const DevServer::Server& server) {
    UseServer(server);
    LoadBattle(Project::GameParameters::MULTIPLAYER);
    RequireRunningBattle();
}

void BattleHarness::FinishLoading() {
    const Engine::Node& loader = NodeAt("Game/Loader");
    if (!StepUntil([&] { return !loader.ActiveSelf(); }, 2min)) throw Base::Error("The loading screen stays up");
}

void BattleHarness::UnloadBattle() {
    Await(Service<ICustomSceneManager>().LoadSceneAndSetActive(CustomSceneEnum::Farm));
}

Character& BattleHarness::Me() const {
    const auto index = Service<IMyRoomInfoProvider>().MyCharacterIndex();
    return Base::Required(Service<ICharacterManager>().TryGetCharacterByIndex(index), "The own character");
}

Character* BattleHarness::FindCharacter(int characterIndex) const {
    return Service<ICharacterManager>().TryGetCharacterByIndex(characterIndex);
}

std::vector<Character*> BattleHarness::Characters(CharacterType type) const {
    std::vector<Character*> characters = Service<ICharacterManager>().GetCharactersByType(type);
    std::erase(characters, &Me());
    return NearestFirst(*this, std::move(characters));
}

Character& BattleHarness::Nearest(CharacterType type) const {
    const std::vector<Character*> characters = Characters(type);
    if (characters.empty()) Base::ThrowMissing(fmt::format("A {}", Base::EnumName(type)));
    return *characters.front();
}

std::vector<GatheringItem*> BattleHarness::Items() const {
    return NearestFirst(*this, Service<IGatheringItemsRepository>().GetAll({}));
}

LiveCharacterDataLight BattleHarness::RecordOf(const Character& character) const {
    return Base::Required(Service<ILiveCharacterRepository>().Get(character.CharacterIndex()), "The live record");
}

float BattleHarness::DistanceTo(Vector3 point) const {
    return glm::length((point - PositionOf(Me())) * Vector3(1, 0, 1));
}

BattleHarness::Texts BattleHarness::BattleErrors(Texts expected) const {
    expected.insert(expected.end(), {"(GetServerInfoListRequest)", "error getting backends"});
    return Errors(std::move(expected));
}

void BattleHarness::Steer(Vector3 direction) {
    const Engine::Vector2 origin = Engine::Vector2(Options.ScreenSize) * 0.4f;
    if (!std::exchange(_isSteering, true)) Press(origin);
    MovePointer(origin - Engine::Normalized(Engine::Vector2(direction.x, direction.z)) * kFullDeflection);
}

void BattleHarness::Halt() {
    if (!std::exchange(_isSteering, false)) return;
    Release();
    Step();
}

bool BattleHarness::Pursue(const std::function<Vector3()>& goal, const std::function<bool()>& done,
                           Base::TimeSpan limit) {
    const Engine::NavMesh& ground = Find<Engine::NavSurface>().Mesh();
    for (auto frames = limit / kFrame; frames > 0 && !done() && IsMeAlive(); --frames) {
        const Vector3 here = PositionOf(Me());
        const std::vector<Vector3> path = ground.FindPath(here, goal());
        const auto corner = std::ranges::find_if(path, [this](Vector3 point) { return DistanceTo(point) > 0.3f; });
        Steer((corner == path.end() ? goal() : *corner) - here);
    }
    const bool isDone = done();
    Halt();
    return isDone;
}

void BattleHarness::WalkTo(Vector3 point, float within) {
    if (!Pursue([=] { return point; }, [&] { return IsMeAlive() && DistanceTo(point) <= within; })) {
        throw Base::Error(fmt::format("The ram did not reach ({}, {})", point.x, point.z));
    }
}

void BattleHarness::Attack(const Character& target) {
    const STargetComponent& me = STargetComponent::Of(Me());
    if (!Pursue([&] { return PositionOf(target); }, [&] { return me.InAttack(); }))
        throw Base::Error("No attack began");
    if (!StepUntil([&] { return !me.InAttack(); })) throw Base::Error("The attack did not end");
}

void BattleHarness::RequireRunningBattle() {
    FinishLoading();
    if (!IsMeAlive() || IsShown("DisconnectPanel")) {
        throw Base::Error(fmt::format("The battle did not start:\n{}", fmt::join(Errors(), "\n")));
    }
    Step();
}

bool BattleHarness::IsMeAlive() const {
    return Service<IMyRoomInfoProvider>().MyCharacterIndex().has_value();
}

}  // namespace Testing

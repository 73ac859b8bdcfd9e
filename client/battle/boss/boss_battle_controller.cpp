/*
 * Runs the closing scene of a boss battle as a small state machine. Play spawns both actors,
 * enters the first state and waits; Update advances the current state by the time since it was
 * entered, while the pauses before the charge and at the end are coroutines. A win goes through
 * Charge, StartFlight and Fly, a loss through Charge and BounceBack, and both end in Finish, which
 * completes the task that Play awaits. A boss has to be set before Play, which otherwise returns
 * at once.
 */
#include "client/battle/boss/boss_battle_controller.h"

#include <algorithm>

#include "client/battle/boss/active_boss_provider.h"
#include "client/battle/boss/boss_battle_configuration.h"
#include "client/battle/camera/camera_controller.h"
#include "client/battle/effects/particles_invoker.h"
#include "client/battle/npc/skin_preset.h"
#include "client/battle/repositories/repository_container.h"
#include "client/battle/room_flow/my_room_info_provider.h"
#include "client/battle/room_flow/own_experience.h"
#include "client/battle/score/score_service.h"
#include "client/services/stages/boss_info_provider.h"
#include "client/services/stats/selected_character_provider.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "shared/model/storage/player_levels.h"
#include "shared/model/storage/storage_container.h"

namespace Code::Battle {

using Engine::Vector3;

namespace {

// Degrees a second: the boss tips back as it rises, and tumbles forwards as it falls.
constexpr float kRisingSpin = -50;
constexpr float kFallingSpin = 140;

constexpr float kBounceDistance = 3;
constexpr float kBounceSharePerFrame = 0.2f;

}  // namespace

void BossBattleController::Describe(Engine::Schema<BossBattleController>& schema) {
    using Self = BossBattleController;
    schema.Field("_playerSpawnPoint", &Self::_playerSpawnPoint)
        .Field("_bossSpawnPoint", &Self::_bossSpawnPoint)
        .Field("_attackPoint", &Self::_attackPoint)
        .Field("_flightHeightCurve", &Self::_flightHeightCurve);
    schema.Inject(&Self::_configuration, &Self::_activeBossProvider, &Self::_scoreService,
                  &Self::_cameraControllerProvider, &Self::_particlesInvoker, &Self::_myRoomInfoProvider,
                  &Self::_repositoryContainer, &Self::_selectedCharacterProvider, &Self::_storageContainer);
}

void BossBattleController::OnCreate() {
    // Just short of the boss on the +x side. Worked out once, so moving the spawn point later
    // doesn't move the end of the charge.
    _attackPosition = _bossSpawnPoint->Position() + Engine::kRight * ATTACK_DISTANCE;
}

Base::Task<> BossBattleController::Play(bool isWin) {
    const Services::IBossInfo* boss = _activeBossProvider->BossInfo();
    const auto* playerVisual = _configuration->GetCharacterVisual(_selectedCharacterProvider->SelectedCharacterId());
    const auto* bossVisual = boss ? _configuration->GetBossVisual(boss->Id()) : nullptr;
    // The lookups come before any change, so a missing actor leaves no half-built scene behind.
    if (!playerVisual || !bossVisual) co_return;

    _isWin = isWin;
    // A fresh source for each run: one completed by an earlier run would end the wait at once.
    _finished = {};

    _player = SpawnActor(*playerVisual, *_playerSpawnPoint);
    DressPlayer();
    Camera().SetFollowTarget(_player->GetNode());
    _boss = SpawnActor(*bossVisual, *_bossSpawnPoint);
    _boss->SetTrigger("IdleAngry");

    Enter(BattleState::MoveToAttackPoint);
    _player->SetTrigger("Walking");
    co_await _finished.GetTask();
}

Engine::Animator& BossBattleController::SpawnActor(const Engine::Animator& visual, const Engine::Node& spawnPoint) {
    return GetWorld().Instantiate(visual, &GetNode(), spawnPoint.Position(), visual.GetNode().Rotation());
}

void BossBattleController::DressPlayer() const {
    auto* skins = _player->GetComponent<SkinPreset>();
    const std::optional<int> experience = OwnExperience(*_myRoomInfoProvider, *_repositoryContainer);
    if (!skins || !experience) return;
    // Presets count from 0 and levels from 1: level 5 takes preset 4. The floor of 1 keeps a level
    // of 0 from giving -1.
    skins->SetPreset(std::max(1, Shared::Data::PlayerHelpers::GetLevel(*experience, *_storageContainer)) - 1);
}

CameraController& BossBattleController::Camera() const {
    return Base::Required(_cameraControllerProvider->Get(), "The battle's camera");
}

// Every change of state goes through here, because ShareOf measures from the time stored with it.
void BossBattleController::Enter(BattleState state) {
    _currentState = state;
    _stateChangeTime = GetClock().Time();
}

float BossBattleController::ShareOf(float duration) const {
    // Entered at 12 s with a duration of 2, this gives 0.5 at 13 s. It isn't capped, so callers
    // test for 1 or more.
    return (GetClock().Time() - _stateChangeTime) / duration;
}

void BossBattleController::Update() {
    switch (_currentState) {
        case BattleState::MoveToAttackPoint:
            return Walk();
        case BattleState::Attack:
            return Charge();
        case BattleState::Flight:
            return Fly();
        case BattleState::Lose:
            return BounceBack();
        case BattleState::None:
        case BattleState::PrepareAttack:
            return;
    }
}

void BossBattleController::Walk() {
    const float t = ShareOf(MOVE_TO_ATTACK_POINT_TIME);
    _player->GetNode().SetPosition(Engine::Lerp(_playerSpawnPoint->Position(), _attackPoint->Position(), t));
    if (t < 1) return;

    // Without dropping the player first, the camera would go back to following it once the glide
    // is over.
    Camera().SetFollowTarget(nullptr);
    Camera().SmoothMoveToPoint(_bossSpawnPoint->Position());
    PrepareAttack();
}

Base::Task<> BossBattleController::PrepareAttack() {
    const int goal = _activeBossProvider->BossInfo()->ScoreGoal();
    // Score over goal as a fraction, with 1 for a goal of 0 to avoid dividing by it. A score of
    // 300 against 200 gives 1.5, and so a flight of 15 units.
    const float multiple = goal == 0 ? 1 : static_cast<float>(_scoreService->Score()) / static_cast<float>(goal);
    _flightDistance = multiple * FLIGHT_DISTANCE_BY_MULTIPLY;

    // Entered before the wait, so that Update stops calling Walk, which would start another
    // attack.
    Enter(BattleState::PrepareAttack);
    _player->SetTrigger("Jerking");
    co_await GetWorld().WaitSeconds(PREPARE_ATTACK_TIME);

    Enter(BattleState::Attack);
    _player->SetTrigger("Running");
}

void BossBattleController::Charge() {
    const float t = ShareOf(ATTACK_TIME);
    _player->GetNode().SetPosition(Engine::Lerp(_attackPoint->Position(), _attackPosition, t));
    if (t < 1) return;

    if (_isWin) {
        _player->SetTrigger("Idle");
        StartFlight();
    } else {
        _player->SetTrigger("Lose");
        Enter(BattleState::Lose);
        _particlesInvoker->Play(ParticleIds::kLostCharge, _attackPosition + Engine::kUp);
        // Not awaited, so Update keeps bouncing the player back during the delay.
        Finish();
    }
}

void BossBattleController::StartFlight() {
    Engine::Node& boss = _boss->GetNode();
    // The glide begun in Walk takes 2 s and the pause plus the charge 2.5 s, so it is over by now
    // and following starts straight away.
    Camera().SetFollowTarget(boss);
    _flightEndPoint = boss.Position() - Engine::kRight * _flightDistance;
    Enter(BattleState::Flight);

    _boss->SetTrigger("TakeDamage");
    boss.SetLocalScale(boss.LocalScale() * Vector3(-1, 1, 1));
    boss.SetLocalEulerAngles(boss.LocalEulerAngles() * Vector3(1, 1, 0));
}

void BossBattleController::Fly() {
    Engine::Node& boss = _boss->GetNode();
    const float t = ShareOf(FLIGHT_TIME);
    if (t >= 1) {
        boss.SetPosition(_flightEndPoint);
        _particlesInvoker->Play(ParticleIds::kBossLanding, _flightEndPoint);
        boss.SetActive(false);
        // Has to leave Flight here, or the next Update would land the boss a second time.
        Enter(BattleState::None);
        Finish();
        return;
    }

    Vector3 position = Engine::Lerp(_bossSpawnPoint->Position(), _flightEndPoint, t);
    // The curve is scaled by the distance held between 10 and 100: 5 units give a factor of 10, 15
    // give 15 and 250 give 100. The result replaces y and isn't added to the spawn point's height.
    position.y = _flightHeightCurve.Evaluate(t) * std::clamp(_flightDistance, MIN_FLIGHT_HEIGHT, MAX_FLIGHT_HEIGHT);
    boss.SetPosition(position);

    const float spin = t < 0.5f ? kRisingSpin : t > 0.5f ? kFallingSpin : 0;
    boss.SetLocalEulerAngles(boss.LocalEulerAngles() + Vector3(0, 0, spin * GetClock().DeltaTime()));
}

void BossBattleController::BounceBack() {
    Engine::Node& player = _player->GetNode();
    const Vector3 rest = _bossSpawnPoint->Position() + Engine::kRight * kBounceDistance;
    // Starts from where the player is now, so each frame covers a fifth of what is left: of 2
    // units 0.4, then 0.32. Nothing here leaves the Lose state; the next Play does.
    player.SetPosition(Engine::Lerp(player.Position(), rest, kBounceSharePerFrame));
}

Base::Task<> BossBattleController::Finish() {
    co_await GetWorld().WaitSeconds(FINISH_DELAY);
    _finished.TrySetResult();
}

void BossBattleService::Describe(Engine::Schema<BossBattleService>& schema) {
    schema.Inject(&BossBattleService::_controller);
}

}  // namespace Code::Battle

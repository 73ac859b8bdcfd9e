#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

namespace Engine {
class Animator;
}
namespace Shared::Data {
class IStorageContainer;
}
namespace Code::Services {
class ISelectedCharacterProvider;
}

namespace Code::Battle {

class CameraController;
class IActiveBossProvider;
class IBossBattleConfiguration;
class ICameraControllerProvider;
class IMyRoomInfoProvider;
class IParticlesInvoker;
class IRepositoryContainer;
class IScoreService;

class IBossBattleController {
public:
    virtual ~IBossBattleController() = default;

    /// Completes when the scene is over, or at once when one of its actors is missing.
    virtual Base::Task<> Play(bool isWin) = 0;
};

/// Stages the end of a boss battle, away from the map: the player walks up, paws the ground and charges towards -x.
/// A beaten boss flies off, the further the higher the score; otherwise the player bounces back.
class BossBattleController final : public Engine::Component, public IBossBattleController {
public:
    enum class BattleState { None = 0, MoveToAttackPoint = 2, PrepareAttack = 3, Attack = 4, Flight = 5, Lose = 6 };

    static constexpr float MOVE_TO_ATTACK_POINT_TIME = 3.0f;
    static constexpr float PREPARE_ATTACK_TIME = 2.0f;
    static constexpr float ATTACK_TIME = 0.5f;
    static constexpr float ATTACK_DISTANCE = 1.0f;
    static constexpr float FLIGHT_TIME = 2.0f;
    static constexpr float FINISH_DELAY = 2.0f;
    static constexpr float MIN_FLIGHT_HEIGHT = 10.0f;
    static constexpr float MAX_FLIGHT_HEIGHT = 100.0f;
    static constexpr float FLIGHT_DISTANCE_BY_MULTIPLY = 10.0f;

    static void Describe(Engine::Schema<BossBattleController>& schema);

    Base::Task<> Play(bool isWin) override;
    BattleState CurrentState() const { return _currentState; }

private:
    void OnCreate() override;
    void Update() override;

    Engine::Animator& SpawnActor(const Engine::Animator& visual, const Engine::Node& spawnPoint);
    void DressPlayer() const;
    CameraController& Camera() const;
    void Enter(BattleState state);
    /// How much of `duration` has passed in the current state.
    float ShareOf(float duration) const;

    void Walk();
    Base::Task<> PrepareAttack();
    void Charge();
    void StartFlight();
    void Fly();
    void BounceBack();
    Base::Task<> Finish();

    Engine::Injected<IBossBattleConfiguration> _configuration;
    Engine::Injected<IActiveBossProvider> _activeBossProvider;
    Engine::Injected<IScoreService> _scoreService;
    Engine::Injected<ICameraControllerProvider> _cameraControllerProvider;
    Engine::Injected<IParticlesInvoker> _particlesInvoker;
    Engine::Injected<IMyRoomInfoProvider> _myRoomInfoProvider;
    Engine::Injected<IRepositoryContainer> _repositoryContainer;
    Engine::Injected<Services::ISelectedCharacterProvider> _selectedCharacterProvider;
    Engine::Injected<Shared::Data::IStorageContainer> _storageContainer;

    Engine::Ref<Engine::Node> _playerSpawnPoint;
    Engine::Ref<Engine::Node> _bossSpawnPoint;
    Engine::Ref<Engine::Node> _attackPoint;
    Engine::Curve _flightHeightCurve;

    BattleState _currentState = BattleState::None;
    float _stateChangeTime = 0;
    Engine::Ref<Engine::Animator> _player;
    Engine::Ref<Engine::Animator> _boss;
    Engine::Vector3 _attackPosition{0};
    Engine::Vector3 _flightEndPoint{0};
    float _flightDistance = 0;
    bool _isWin = false;
    Base::CompletionSource<> _finished;
};

/// The boss scene, as the endings see it.
class IBossBattleService {
public:
    virtual ~IBossBattleService() = default;

    virtual Base::Task<> OnBattleWin() = 0;
    virtual Base::Task<> OnBattleLose() = 0;
};

class BossBattleService final : public IBossBattleService {
public:
    static void Describe(Engine::Schema<BossBattleService>& schema);

    Base::Task<> OnBattleWin() override { return _controller->Play(true); }
    Base::Task<> OnBattleLose() override { return _controller->Play(false); }

private:
    Engine::Injected<IBossBattleController> _controller;
};

}  // namespace Code::Battle

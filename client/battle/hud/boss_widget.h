#pragma once

#include "engine/container/injected.h"
#include "engine/scene/component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine
namespace Code::Services {
class IBossInfo;
class ICharacterImageProvider;
class ISelectedCharacterProvider;
}  // namespace Code::Services

namespace Code::Battle {

class IGameTimerService;
class IScoreService;

/// The duel bar of a boss battle: the player's score against the boss's, which climbs to its goal as time runs out.
class BossWidget final : public Engine::Component {
public:
    /// Seconds between two steps of the boss's score.
    static constexpr float BOSS_POINTS_INCREASE_DELAY = 5;

    static void Describe(Engine::Schema<BossWidget>& schema);

    void SetBoss(const Services::IBossInfo& boss);
    void RefreshUI();

private:
    void OnCreate() override;
    void Update() override;

    Engine::Ref<Engine::Node> _container;
    Engine::Ref<Engine::Image> _playerIcon;
    Engine::Ref<Engine::Image> _bossIcon;
    Engine::Ref<Engine::Text> _playerPointsText;
    Engine::Ref<Engine::Text> _bossPointsText;
    Engine::Ref<Engine::Image> _playerFill;

    Engine::Injected<IScoreService> _scoreService;
    Engine::Injected<IGameTimerService> _gameTimerService;
    Engine::Injected<Services::ICharacterImageProvider> _characterImageProvider;
    Engine::Injected<Services::ISelectedCharacterProvider> _selectedCharacterProvider;

    int _bossPoints = 0;
    int _bossGoalPoints = 0;
    float _bossTimer = 0;
    float _lastBossPointsUpdateTime = 0;
};

}  // namespace Code::Battle

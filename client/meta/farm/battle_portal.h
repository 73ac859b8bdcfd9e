#pragma once

#include "engine/container/injected.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace Engine {
class SpriteRenderer;
}
namespace Code::Services {
class IPanelController;
}

namespace Code::Meta {

/// Starts a battle once the player has stood in it for `_takeDuration` seconds.
class BattlePortal final : public Engine::Component {
public:
    /// Not the game modes, whose numbers are the other way round.
    enum class GameType { Single = 1, Multiplayer = 2 };

    static void Describe(Engine::Schema<BattlePortal>& schema);

    /// Whether a stay is being timed.
    bool InProcess() const { return _inProcess; }
    /// While set, stays are dropped.
    bool IsFinish() const { return _isFinish; }
    void SetIsFinish(bool isFinish) { _isFinish = isFinish; }

private:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void Update() override;

    void Process();
    void StartBattle() const;
    void UpdateFill(float value) const;

    GameType _gameType = GameType::Single;
    float _takeDuration = 2;
    Engine::Ref<Engine::SpriteRenderer> _fill;

    Engine::Injected<Services::IPanelController> _panelController;

    float _startTakeTime = 0;
    bool _inProcess = false;
    bool _isFinish = false;
};

}  // namespace Code::Meta

#pragma once

#include <vector>

#include "client/services/pools/behaviour_pool.h"
#include "engine/container/injected.h"
#include "engine/scene/component.h"

namespace Engine {
class RectTransform;
}
namespace Platform {
class IRandom;
}

namespace Code::Battle {

/// Sends a star flying to the duel bar for each rise of the score.
class ScoreStarsWidget final : public Engine::Component {
public:
    /// The share of its flight after which a star shrinks away.
    static constexpr float SCALE_CHANGE_VALUE = 0.7f;

    static void Describe(Engine::Schema<ScoreStarsWidget>& schema);

    void Play();
    void OnScorePointsChanged(int points);

private:
    struct StarInfo {
        Engine::Ref<Engine::RectTransform> StarRect;
        Engine::Vector2 StartPosition{0};
        float StartTime = 0;
    };

    void OnCreate() override;
    void Update() override;
    /// False once it has arrived, and gone back to the pool.
    bool Fly(const StarInfo& star);

    /// Also where the stars start.
    Engine::Ref<Engine::RectTransform> _starSource;
    Engine::Ref<Engine::RectTransform> _target;
    Engine::Vector2 _spawnRange{0};
    float _flyTime = 0;

    Engine::Injected<Platform::IRandom> _random;

    Services::BehaviourPool<Engine::RectTransform> _pool;
    std::vector<StarInfo> _activeStars;
    int _lastPoints = 0;
};

}  // namespace Code::Battle

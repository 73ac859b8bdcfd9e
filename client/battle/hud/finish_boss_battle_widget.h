#pragma once

#include "engine/container/injected.h"
#include "engine/scene/component.h"

namespace Engine {
class Animator;
class Image;
}  // namespace Engine
namespace Code::Services {
class ICharacterImageProvider;
class ISelectedCharacterProvider;
}  // namespace Code::Services

namespace Code::Battle {

/// Replays the end of a boss battle in portraits, on the finish panel.
class FinishBossBattleWidget final : public Engine::Component {
public:
    static void Describe(Engine::Schema<FinishBossBattleWidget>& schema);

    void Play(bool isWin);

private:
    void OnEnable() override;

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Image> _playerImage;
    Engine::Ref<Engine::Image> _bossImage;

    Engine::Injected<Services::ICharacterImageProvider> _characterImageProvider;
    Engine::Injected<Services::ISelectedCharacterProvider> _selectedCharacterProvider;
};

}  // namespace Code::Battle

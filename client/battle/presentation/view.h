#pragma once

#include <optional>
#include <vector>

#include "client/battle/character/character_component.h"
#include "client/battle/presentation/look.h"
#include "engine/graphics/sprite.h"

namespace Engine {
class Canvas;
class Renderer;
class SpriteRenderer;
class WorldText;
}  // namespace Engine
namespace Shared::Data {
class IStorageContainer;
}
namespace Code::Services {
class IProjectStatsProvider;
}

namespace Code::Battle {

class IMyRoomInfoProvider;
class IRepositoryContainer;
class IScoreService;

/// A player's character as others see it: its nickname, and the look of its level.
class View final : public CharacterComponent {
public:
    struct ProgressInfo {
        static void Describe(Engine::Schema<ProgressInfo>& schema);

        int Level = 0;
        std::vector<Engine::Ref<Engine::Node>> VisualObjects;
    };

    /// A part that looks otherwise on another player's character, so that the own one stands out.
    struct OthersPart {
        static void Describe(Engine::Schema<OthersPart>& schema);

        Engine::Ref<Engine::SpriteRenderer> Renderer;
        Engine::Sprite Sprite;
        /// The own look, kept when the part is first changed.
        std::optional<Engine::Sprite> Own;
    };

    static void Describe(Engine::Schema<View>& schema);

    CharacterComponentType Type() const override { return CharacterComponentType::View; }

    /// A level above the highest that has a look keeps the look as it is.
    void RefreshVisualLevel();

private:
    void OnActivate() override;
    void OnDeactivate() override;

    void SetVisible(bool visible);
    void RefreshOwnership(bool own);
    void RefreshNickname();
    void RaiseNickname(const ProgressInfo& info);
    int CurrentLevel() const;

    Engine::Injected<IRepositoryContainer> _repositoryContainer;
    Engine::Injected<Shared::Data::IStorageContainer> _storageContainer;
    Engine::Injected<IMyRoomInfoProvider> _myRoomInfoProvider;
    Engine::Injected<IScoreService> _scoreService;
    Engine::Injected<Services::IProjectStatsProvider> _projectStatsProvider;
    Engine::Ref<Engine::Canvas> _characterCanvas;
    std::vector<Engine::Ref<Engine::Renderer>> _renderers;
    /// A world text always faces the camera, so nothing has to turn it.
    Engine::Ref<Engine::WorldText> _nickname;
    /// Where the template puts the nickname: over the head of the first level's look, at its scale.
    std::optional<Engine::Vector3> _nicknameRest;
    Engine::Ref<Engine::Node> _interactiveZoneContainer;
    std::vector<ProgressInfo> _visualByLevel;
    std::vector<OthersPart> _othersParts;

    int _currentVisualLevel = -1;
    int _maxLevel = 0;
};

}  // namespace Code::Battle

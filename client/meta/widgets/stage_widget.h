#pragma once

#include <vector>

#include "client/services/stages/stage_type.h"
#include "engine/graphics/color.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Code::Services {
class IBossInfoProvider;
class ICharacterImageProvider;
class ICurrentStageProvider;
class INpcInfoProvider;
class IStageInfoProvider;
}  // namespace Code::Services

namespace Code::Meta {

/// One cell of the stage strip. It sits under a parent node of its own, which the strip shows or hides.
class StagePresenter final : public Engine::Component {
public:
    static void Describe(Engine::Schema<StagePresenter>& schema);

    /// Either sprite may be empty. With neither, the background keeps its colour.
    void Set(int stageNumber, const Engine::Sprite& bossIcon, const Engine::Sprite& npc) const;

private:
    Engine::Ref<Engine::Image> _backImage;
    Engine::Ref<Engine::Text> _stageNumber;
    Engine::Ref<Engine::Node> _bossContainer;
    Engine::Ref<Engine::Image> _bossIcon;
    Engine::Ref<Engine::Image> _unlockNpcIcon;
    Engine::Color _bossColor;
    Engine::Color _npcColor;
};

/// The current stage between the finished and the coming ones, each marked with its boss or the animal it unlocks.
class StageWidget final : public Engine::Component {
public:
    static void Describe(Engine::Schema<StageWidget>& schema);

    void Refresh(Services::StageType type) const;

private:
    void RefreshFinishStages(int currentStageNumber, Services::StageType type) const;
    void RefreshNextStages(int currentStageNumber, Services::StageType type) const;
    void SetStage(int stageNumber, const StagePresenter& presenter, Services::StageType type) const;
    Engine::Sprite BossIcon(int stageNumber, Services::StageType type) const;
    Engine::Sprite NpcIcon(int stageNumber) const;

    Engine::Ref<StagePresenter> _currentStage;
    /// Nearest to the current stage first, as are the coming ones.
    std::vector<Engine::Ref<StagePresenter>> _finishStages;
    std::vector<Engine::Ref<StagePresenter>> _nextStages;

    Engine::Injected<Services::ICurrentStageProvider> _currentStageProvider;
    Engine::Injected<Services::IStageInfoProvider> _stageInfoProvider;
    Engine::Injected<Services::IBossInfoProvider> _bossInfoProvider;
    Engine::Injected<Services::ICharacterImageProvider> _characterImageProvider;
    Engine::Injected<Services::INpcInfoProvider> _npcInfoProvider;
};

}  // namespace Code::Meta

#pragma once

#include <string>
#include <vector>

#include "client/meta/buildings/building_progress_service.h"
#include "engine/container/injected.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine
namespace Code::Services {
class IUiEventSubscribeController;
}

namespace Code::Meta {

/// Shows for a moment, after each purchase, how much of the farm stands.
class BuildingProgressWidget final : public Engine::Component {
public:
    /// The picture that stands beside a building's name.
    struct BuildingIcon {
        std::string Name;
        Engine::Sprite Sprite;

        static void Describe(Engine::Schema<BuildingIcon>& schema);
    };

    static void Describe(Engine::Schema<BuildingProgressWidget>& schema);

private:
    void OnCreate() override { _container->SetActive(false); }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Base::Task<> OnBuiltCountIncreased(BuiltCountIncreasedUiEvent message);

    float _showDuration = 2;
    float _progressLerpTime = 1;
    Engine::Ref<Engine::Node> _container;
    Engine::Ref<Engine::Text> _nameText;
    Engine::Ref<Engine::Text> _currentCount;
    Engine::Ref<Engine::Text> _maxCount;
    Engine::Ref<Engine::Image> _fill;
    /// Shows the bought building's picture; one without a picture here keeps the template's.
    Engine::Ref<Engine::Image> _icon;
    std::vector<BuildingIcon> _icons;

    Engine::Injected<Services::IUiEventSubscribeController> _uiEventSubscribeController;

    float _prevValue = 0;
    float _newValue = 0;
    float _startTime = 0;
    bool _isActive = false;
};

}  // namespace Code::Meta

#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine
namespace Platform {
class IAdScreen;
}

namespace Code::Services {

/// Draws what the placeholder ad kit shows, as a real kit would draw its own ads: above everything, taking the pointer.
class PlaceholderAdView final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PlaceholderAdView>& schema);

private:
    void OnCreate() override;
    void LateUpdate() override;

    Engine::Injected<Platform::IAdScreen> _screen;
    Engine::Ref<Engine::Node> _card;
    Engine::Ref<Engine::Node> _rewardHint;
    Engine::Ref<Engine::Image> _progress;
    Engine::Ref<Engine::Text> _secondsLeft;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Node> _topBanner;
    Engine::Ref<Engine::Node> _bottomBanner;
    Base::Connection _closeClicked;
};

}  // namespace Code::Services

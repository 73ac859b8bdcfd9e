#pragma once

#include "base/signal.h"
#include "engine/container/injected.h"
#include "engine/data/data_event.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"

namespace Platform {
class IApplication;
}

namespace Code::Battle {

/// A button that also reports the finger coming down and lifting, even while it is locked.
class ExtendedButton final : public Engine::Button {
public:
    static void Describe(Engine::Schema<ExtendedButton>& schema);

    const Engine::DataEvent<>& OnDown() const { return _onDown; }
    const Engine::DataEvent<>& OnUp() const { return _onUp; }

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

private:
    Engine::DataEvent<> _onDown;
    Engine::DataEvent<> _onUp;
};

/// Makes the button on its node quit the game.
class QuitGameButton final : public Engine::Component {
public:
    static void Describe(Engine::Schema<QuitGameButton>& schema);

private:
    void OnCreate() override;

    Engine::Injected<Platform::IApplication> _application;

    Base::Connection _clicked;
};

}  // namespace Code::Battle

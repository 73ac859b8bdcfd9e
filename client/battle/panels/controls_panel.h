#pragma once

#include <vector>

#include "client/services/panels/custom_panel_base.h"
#include "engine/container/injected.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace Engine {
class CanvasGroup;
}
namespace Code::Services {
class IPanelsProvider;
}

namespace Code::Battle {

class IInputProvider;
class UIVirtualJoystick;

/// The part of the screen that steers: the stick appears wherever the finger comes down.
class JoystickZone final : public Engine::Component, public Engine::IPointerHandler {
public:
    static void Describe(Engine::Schema<JoystickZone>& schema);

    UIVirtualJoystick& Joystick() const { return *_joystick; }
    void ResetJoy() const;

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

private:
    void OnCreate() override;

    Engine::Ref<UIVirtualJoystick> _joystick;

    Engine::Vector3 _restingPosition{0};
};

/// The joystick of the battle and the farm, and the hint that shows until it is first used.
class ControlsPanel final : public Services::CustomPanelBase {
public:
    static void Describe(Engine::Schema<ControlsPanel>& schema);

    void DisableTutorial() const { _tutorial->SetActive(false); }
    /// The joystick's output is wired to this in the panel's template.
    void VirtualMoveInput(Engine::Vector2 direction);

private:
    void OnOpen() override;
    void OnClose() override { _joystickZone->ResetJoy(); }
    void Update() override;
    /// The other panels' dimmers, looked up once as the panel opens: the panels are there from the scene's start.
    void FindDimmers();
    /// True while another open panel dims the screen, and with it the hint.
    bool IsCovered() const;

    Engine::Ref<JoystickZone> _joystickZone;
    Engine::Ref<Engine::Node> _tutorial;
    /// Fades the hint out while a panel lies over it; the hint still waits for the first move.
    Engine::Ref<Engine::CanvasGroup> _tutorialLook;

    Engine::Injected<IInputProvider> _inputProvider;
    Engine::Injected<Services::IPanelsProvider> _panelsProvider;

    struct Dimmed {
        Engine::Ref<Services::ICustomPanel> Panel;
        Engine::Ref<Engine::Node> Dimmer;
    };
    std::vector<Dimmed> _dimmers;
};

}  // namespace Code::Battle

#pragma once

#include "engine/data/data_event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace Engine {
class RectTransform;
}

namespace Code::Battle {

/// The on-screen stick: turns the finger's place into a direction of length 1 at most. Shown only while it is held.
class UIVirtualJoystick final : public Engine::Component, public Engine::IPointerHandler {
public:
    static void Describe(Engine::Schema<UIVirtualJoystick>& schema);

    /// The last output.
    Engine::Vector2 Axes() const { return _axes; }
    void SetAxes(Engine::Vector2 axes) { _axes = axes; }

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    /// Puts out zero and centres the handle, without hiding the stick.
    void ResetJoy();

private:
    void OnStart() override;

    void Publish(Engine::Vector2 output);
    void PlaceHandle(Engine::Vector2 deflection);

    Engine::Ref<Engine::RectTransform> _containerRect;
    Engine::Ref<Engine::RectTransform> _handleRect;
    float _joystickRange = 50;
    float _magnitudeMultiplier = 1;
    bool _invertXOutputValue = false;
    bool _invertYOutputValue = false;
    Engine::DataEvent<Engine::Vector2> _joystickOutputEvent;
    float _deactivateAlpha = 0;

    Engine::Vector2 _axes{0};
    bool _held = false;
};

}  // namespace Code::Battle

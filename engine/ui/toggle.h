#pragma once

#include "engine/data/data_event.h"
#include "engine/ui/control.h"

namespace Engine {

/// A switch that shows one of two nodes.
class Toggle final : public Control {
public:
    static void Describe(Schema<Toggle>& schema);

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn);
    /// Raised by every change, the code's too.
    const Base::Signal<bool>& OnValueChanged() const { return _onValueChanged; }

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override { Show(); }
    void Show() const;

    bool _isOn = false;
    Ref<Node> _on;
    Ref<Node> _off;
    DataEvent<> _onClick;
    Base::Signal<bool> _onValueChanged;
};

}  // namespace Engine

#pragma once

#include "engine/data/data_event.h"
#include "engine/ui/control.h"

namespace Engine {

/// `_connections += _button->OnClick().Connect([this] { ... });`
class Button : public Control {
public:
    static void Describe(Schema<Button>& schema);

    const DataEvent<>& OnClick() const { return _onClick; }
    const DataEvent<>& OnPress() const { return _onPress; }
    const DataEvent<>& OnRelease() const { return _onRelease; }

    /// As if the player had clicked: nothing happens while it is hidden or locked.
    void Click();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent&) override { Click(); }

private:
    DataEvent<> _onClick;
    DataEvent<> _onPress;
    DataEvent<> _onRelease;
};

}  // namespace Engine

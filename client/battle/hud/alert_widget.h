#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Code::Battle {

struct AlertInfo;

/// The banner for a moment's praise. A new alert replaces the one that is showing.
class AlertWidget final : public Engine::Component {
public:
    static void Describe(Engine::Schema<AlertWidget>& schema);

    void SetAlert(const AlertInfo& info);

private:
    void OnCreate() override { SetActive(false); }
    void Update() override;
    void SetActive(bool active);

    Engine::Ref<Engine::Node> _alertContainer;
    /// Shown between alerts.
    Engine::Ref<Engine::Node> _anotherText;
    Engine::Ref<Engine::Text> _alertText;
    Engine::Ref<Engine::Image> _icon;

    bool _isActive = false;
    float _disableAlertTime = 0;
};

}  // namespace Code::Battle

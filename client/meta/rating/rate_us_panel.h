#pragma once

#include "client/services/panels/custom_panel_base.h"

namespace Engine {
class Button;
}

namespace Code::Services {
class IProjectStatsProvider;
class IRateUsService;
}  // namespace Code::Services

namespace Code::Meta {

/// Asks for a rating, and reports the answer. It opens no store page.
class RateUsPanel final : public Services::CustomPanelBase {
public:
    static void Describe(Engine::Schema<RateUsPanel>& schema);

private:
    void OnCreate() override;

    void OnLateButton();
    void OnRateUsButton();

    Engine::Ref<Engine::Button> _rateButton;
    Engine::Ref<Engine::Button> _lateButton;
    Engine::Injected<Services::IRateUsService> _rateUsService;
    Engine::Injected<Services::IProjectStatsProvider> _projectStatsProvider;
    Base::Connections _clicks;
};

}  // namespace Code::Meta

#pragma once

#include "client/services/panels/custom_panel_base.h"

namespace Engine {
class Button;
}
namespace Platform {
class IAdKit;
class ISettingsStore;
}  // namespace Platform

namespace Code::Services {

class IAnalyticsService;

/// Asks for consent to personalised ads. Being disabled without a click, as at exit, counts as a refusal.
class GdprPanel final : public CustomPanelBase {
public:
    static constexpr const char* GDPR_ACCEPTED_PREFS_KEY = "gdpr_accepted";
    /// Also stored when no consent is needed.
    static constexpr int kAccepted = 2;
    static constexpr int kNotAccepted = 0;

    static void Describe(Engine::Schema<GdprPanel>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAcceptButtonClick();

    Engine::Injected<IAnalyticsService> _analyticsService;
    Engine::Injected<Platform::IAdKit> _adKit;
    Engine::Injected<Platform::ISettingsStore> _settings;
    Engine::Ref<Engine::Button> _acceptButton;
    Base::Connection _clicked;
    bool _accepted = false;
};

}  // namespace Code::Services

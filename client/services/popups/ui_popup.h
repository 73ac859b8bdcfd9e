#pragma once

#include <any>
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace Code::Services {

class IPopupService;

/// A popup's configuration, of any copyable class; or none.
struct PopupConfig {
    PopupConfig() = default;
    template <class T>
    explicit PopupConfig(T value) : Value(std::move(value)), TypeName(Base::TypeName<T>()) {}

    std::any Value;
    std::string_view TypeName;
};

/// Base of every popup. It is made to be shown once: hiding destroys it.
class UiPopup : public Engine::Component {
public:
    static void Describe(Engine::Schema<UiPopup>& schema);

    const Base::Signal<UiPopup&>& DestroyEvent() const { return _destroyEvent; }

    /// Names the instance, and tells it whom to ask to be hidden.
    void Attach(IPopupService& popupService, const std::string& popupName);
    Base::Task<> Show();
    Base::Task<> Hide();
    virtual void HideItSelf();
    virtual void SetConfig(const PopupConfig& config);

protected:
    virtual void OnAwake() {}
    virtual Base::Task<> OnShow() { return Base::Completed(); }
    virtual Base::Task<> OnHide() { return Base::Completed(); }
    virtual void BeforeDestroy() {}

    void LogConfigMismatch(const PopupConfig& given, std::string_view expected) const;

private:
    void OnCreate() final;
    void OnDestroy() final;

    bool _overrideSorting = true;
    std::string _popupName;
    Engine::Injected<IPopupService> _popupService;
    Base::Signal<UiPopup&> _destroyEvent;
    bool _hidingInProcess = false;
    bool _itSelfHiding = false;
};

template <class Config>
class ConfiguredUiPopup : public UiPopup {
public:
    void SetConfig(const PopupConfig& config) override {
        if (const auto* value = std::any_cast<Config>(&config.Value)) {
            _config = *value;
        } else {
            LogConfigMismatch(config, Base::TypeName<Config>());
        }
    }

protected:
    /// Set after `OnAwake` and before `OnShow`.
    std::optional<Config> _config;
};

}  // namespace Code::Services

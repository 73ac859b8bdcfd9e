#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "client/services/panels/custom_panel_base.h"

namespace Code::Services {

class IPanelsProvider {
public:
    virtual ~IPanelsProvider() = default;

    virtual std::vector<ICustomPanel*> Get() const = 0;
};

/// Offers the panels on its node's direct children, inactive ones too.
class PanelsProvider final : public Engine::Component, public IPanelsProvider {
public:
    std::vector<ICustomPanel*> Get() const override;
};

/// Opens and closes the panels of one scene, and remembers one panel underneath. Panels are found by their exact class.
class IPanelController {
public:
    virtual ~IPanelController() = default;

    /// With `isInStack` the open panels stay, and the current one is remembered; without, they are closed first.
    template <class T>
    Base::Task<Engine::Ref<T>> Open(bool isInStack, PanelParameters params = {}, bool toInitialize = true) {
        return OpenAs<T>(Tasks(), isInStack, std::move(params), toInitialize);
    }

    /// Null when the scene has no such panel.
    template <class T>
    T* Get() {
        return static_cast<T*>(GetPanel(typeid(T)));
    }

    template <class T>
    Base::Task<> Close() {
        return ClosePanel(typeid(T));
    }

    template <class T>
    bool IsOnTop() const {
        return IsPanelOnTop(typeid(T));
    }

    virtual void CloseAllOpened() = 0;
    /// Hands a bag to the remembered panel, when there are both.
    virtual void SendDataToStack(const PanelProperties& properties) = 0;
    /// A closing panel calls this: the remembered one becomes current.
    virtual void OnClosed() = 0;
    /// "unknown" when there is none.
    virtual std::string GetCurrentPanelName() const = 0;

private:
    template <class T>
    Base::Task<Engine::Ref<T>> OpenAs(Base::TaskScope& /*tasks*/, bool isInStack, PanelParameters params,
                                      bool toInitialize) {
        co_await OpenPanel(typeid(T), Base::TypeName<T>(), isInStack, std::move(params), toInitialize);
        co_return Get<T>();
    }

    virtual Base::TaskScope& Tasks() = 0;
    virtual Base::Task<> OpenPanel(std::type_index type, std::string_view typeName, bool isInStack,
                                   PanelParameters params, bool toInitialize) = 0;
    virtual ICustomPanel* GetPanel(std::type_index type) = 0;
    virtual Base::Task<> ClosePanel(std::type_index type) = 0;
    virtual bool IsPanelOnTop(std::type_index type) const = 0;
};

class PanelController final : public Engine::Component, public IPanelController {
public:
    static void Describe(Engine::Schema<PanelController>& schema);

    void CloseAllOpened() override;
    void SendDataToStack(const PanelProperties& properties) override;
    void OnClosed() override { _currentOpenedPanel = _prevOpenedPanel; }
    std::string GetCurrentPanelName() const override;

private:
    Base::TaskScope& Tasks() override { return *this; }
    Base::Task<> OpenPanel(std::type_index type, std::string_view typeName, bool isInStack, PanelParameters params,
                           bool toInitialize) override;
    ICustomPanel* GetPanel(std::type_index type) override;
    Base::Task<> ClosePanel(std::type_index type) override;
    bool IsPanelOnTop(std::type_index type) const override;

    void FillPanels();
    ICustomPanel* FindRegistered(std::type_index type) const;

    Engine::Injected<IPanelsProvider> _panelsProvider;
    Base::OrderedMap<std::type_index, Engine::Ref<ICustomPanel>> _panels;
    Engine::Ref<ICustomPanel> _currentOpenedPanel;
    Engine::Ref<ICustomPanel> _prevOpenedPanel;
};

}  // namespace Code::Services

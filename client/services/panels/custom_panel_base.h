#pragma once

#include <string>
#include <utility>

#include "client/services/panels/panel_properties.h"
#include "engine/data/data_event.h"
#include "engine/scene/component.h"

namespace Velmor {
class IVelmorLogger;
}

namespace Code::Services {

class IPanelController;
class IPanelHandler;

class ICustomPanel {
public:
    virtual ~ICustomPanel() = default;

    virtual const Base::Signal<>& CloseEvent() const = 0;
    virtual bool IsOpened() const = 0;
    virtual std::string Name() const = 0;

    virtual Base::Task<> Initialize(PanelProperties properties) = 0;
    /// What a panel that was opened over this one closed with; never null.
    virtual void ReceiveDataFromStack(const PanelProperties& properties) = 0;
    virtual void Open() = 0;
    /// Does all its steps on a closed panel too.
    virtual void Close(PanelProperties properties = nullptr) = 0;
    /// The bag of the last `Initialize`.
    virtual PanelProperties GetPropertiesProvider() const = 0;
};

/// Base of every panel: an inactive direct child of the scene's `PanelsProvider`, one for each class.
/// A panel's own `Describe` begins with `schema.Inherit<CustomPanelBase>()`.
class CustomPanelBase : public Engine::Component, public ICustomPanel {
public:
    static void Describe(Engine::Schema<CustomPanelBase>& schema);

    const Base::Signal<>& CloseEvent() const final { return _closed; }
    bool IsOpened() const final { return _isOpened; }
    std::string Name() const final { return GetNode().Name(); }

    Base::Task<> Initialize(PanelProperties properties) final;
    void ReceiveDataFromStack(const PanelProperties& /*properties*/) override {}
    void Open() final;
    void Close(PanelProperties properties = nullptr) final;
    PanelProperties GetPropertiesProvider() const final { return _panelPropertiesProvider; }

protected:
    virtual Base::Task<> InitializeChild(PanelProperties /*properties*/) { return Base::Completed(); }
    /// After the node's activation, before `IsOpened` turns true.
    virtual void OnOpen() {}
    /// After the node's deactivation, before `IsOpened` turns false.
    virtual void OnClose() {}

    /// True the first time only. A panel that changes the scene asks this before anything else: a second request
    /// would unload the next scene while it loads.
    [[nodiscard]] bool TryBeginLeaving() { return !std::exchange(_isLeaving, true); }

    Engine::Injected<IPanelController> _panelController;
    Engine::Injected<Velmor::IVelmorLogger> Logger;

private:
    void CloseWithoutData() { Close(); }

    Engine::DataEvent<> _openEvent;
    Engine::DataEvent<> _closeEvent;
    Engine::Injected<IPanelHandler> _panelHandler;
    PanelProperties _panelPropertiesProvider;
    Base::Signal<> _closed;
    bool _isOpened = false;
    bool _isLeaving = false;
};

}  // namespace Code::Services

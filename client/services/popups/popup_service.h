#pragma once

#include <deque>
#include <optional>
#include <string>

#include "base/ordered_map.h"
#include "client/services/lifecycle/initializable.h"
#include "client/services/popups/ui_popup.h"

namespace Engine {
class Canvas;
}

namespace Code::Services {

class IUiPopupServiceConfig;

enum class PopupQueueRule {
    /// Waits for its turn while any popup is active.
    Default,
    IgnoreQueue,
    /// As `Default`, but is dropped when one of its name is waiting.
    SingleInQueue,
};

/// Shows popups by name, one after another, on a canvas of their own that outlives the scenes.
class IPopupService : public Core::IInitializable {
public:
    /// Both carry the name that was asked for, whether or not there was such a popup.
    virtual const Base::Signal<std::string>& ShowPopUpEvent() const = 0;
    virtual const Base::Signal<std::string>& HidePopupEvent() const = 0;

    virtual bool QueueIsEmpty() const = 0;
    virtual void ClearQueue() = 0;
    virtual void ShowPopup(const std::string& popupName, PopupQueueRule queueRule) = 0;
    virtual void ShowConfiguredPopup(const std::string& popupName, PopupConfig config, PopupQueueRule queueRule) = 0;
    virtual void HidePopup(const std::string& popupName) = 0;
    /// Hides those that are active now; the queue then goes on.
    virtual void HideAll(bool invokeEvents) = 0;
};

class PopupService final : public IPopupService, public Base::TaskScope {
public:
    static void Describe(Engine::Schema<PopupService>& schema);

    bool Initialized() const override { return _initialized; }
    Base::Task<Result> Initialize() override;

    const Base::Signal<std::string>& ShowPopUpEvent() const override { return _showPopUpEvent; }
    const Base::Signal<std::string>& HidePopupEvent() const override { return _hidePopupEvent; }
    bool QueueIsEmpty() const override { return _queue.empty(); }
    void ClearQueue() override { _queue.clear(); }
    void ShowPopup(const std::string& popupName, PopupQueueRule queueRule) override;
    void ShowConfiguredPopup(const std::string& popupName, PopupConfig config, PopupQueueRule queueRule) override;
    void HidePopup(const std::string& popupName) override { Hide(popupName, /*invokeEvent=*/true); }
    void HideAll(bool invokeEvents) override;

    bool IsPopupInQueue(const std::string& popupName) const;
    bool IsAnyPopupActive() const { return !_activePopupsByName.empty(); }

private:
    struct PopupQueueElement {
        std::string PopupName;
        std::optional<PopupConfig> Config;
    };

    struct ActivePopup {
        Engine::Ref<UiPopup> Instance;
        /// Ends with the entry: a hidden popup's destruction must not hide the next one of its name.
        Base::Connection Destroyed;
    };

    void Request(PopupQueueElement element, PopupQueueRule queueRule);
    void Show(const PopupQueueElement& element);
    void Create(const UiPopup& original, const PopupQueueElement& element);
    /// Takes a popup out of the active ones and starts its hiding.
    void Dismiss(const std::string& popupName);
    void Hide(std::string popupName, bool invokeEvent);

    Engine::Injected<IUiPopupServiceConfig> _config;
    Engine::Injected<Engine::World> _world;
    Base::Signal<std::string> _showPopUpEvent;
    Base::Signal<std::string> _hidePopupEvent;
    Base::OrderedMap<std::string, ActivePopup> _activePopupsByName;
    std::deque<PopupQueueElement> _queue;
    Engine::Ref<Engine::Canvas> _canvas;
    bool _initialized = false;
};

}  // namespace Code::Services

/*
 * Makes popups from templates found by name and runs them on a shared canvas, holding requests
 * back in a queue while others are active. A request passes through `Request`, which queues or
 * shows it, then `Show` and `Create`; `Hide` dismisses a popup and, once none is active, shows the
 * next in the queue or turns the canvas off. `Initialize` has to succeed first, as it indexes the
 * templates and makes the canvas.
 */
#include "client/services/popups/popup_service.h"

#include <algorithm>

#include "client/services/popups/popup_names.h"
#include "client/services/popups/ui_popup_service_config.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"

namespace Code::Services {

void PopupService::Describe(Engine::Schema<PopupService>& schema) {
    schema.Inject(&PopupService::_config, &PopupService::_world);
}

Base::Task<Result> PopupService::Initialize() {
    const Engine::Ref<Engine::Canvas> original = _config->CanvasTemplate();
    if (!original) co_return Result::Fail("Canvas template isn't set!");
    _config->CacheInfo();
    _canvas = _world->Instantiate(*original, &_world->Project().Root());
    _initialized = true;
    co_return Result::Success();
}

void PopupService::ShowPopup(const std::string& popupName, PopupQueueRule queueRule) {
    Request({popupName, std::nullopt}, queueRule);
}

void PopupService::ShowConfiguredPopup(const std::string& popupName, PopupConfig config, PopupQueueRule queueRule) {
    Request({popupName, std::move(config)}, queueRule);
}

void PopupService::HideAll(bool invokeEvents) {
    // The names are copied because hiding changes the map. With A and B active and C waiting,
    // hiding B lets C in, and C stays since it isn't in the copy.
    std::vector<std::string> names;
    for (const auto& [name, popup] : _activePopupsByName) names.push_back(name);
    for (const std::string& name : names) Hide(name, invokeEvents);
}

bool PopupService::IsPopupInQueue(const std::string& popupName) const {
    return std::ranges::find(_queue, popupName, &PopupQueueElement::PopupName) != _queue.end();
}

void PopupService::Request(PopupQueueElement element, PopupQueueRule queueRule) {
    // An active popup doesn't count as waiting: with X on screen, a second X is queued and a third
    // is dropped.
    if (queueRule == PopupQueueRule::SingleInQueue && IsPopupInQueue(element.PopupName)) return;
    if (queueRule != PopupQueueRule::IgnoreQueue && IsAnyPopupActive()) {
        _queue.push_back(std::move(element));
    } else {
        Show(element);
    }
}

void PopupService::Show(const PopupQueueElement& element) {
    const PopupNamesData& names = PopupNames::Current();
    const bool isOffer =
        element.PopupName == names.NotEnoughCurrencyOffer || element.PopupName == names.AlternativeOffer;
    if (isOffer && _activePopupsByName.Contains(names.DialogPopup)) HidePopup(names.DialogPopup);

    if (const UiPopup* original = _config->TryGetPopupTemplate(element.PopupName)) {
        Create(*original, element);
    } else {
        Base::Log::Error("[PopupService] Can't instantiate popup: template is NULL!");
    }
    _canvas->SetEnabled(true);
    _showPopUpEvent.Raise(element.PopupName);
}

void PopupService::Create(const UiPopup& original, const PopupQueueElement& element) {
    const std::string& name = element.PopupName;
    // Popups are addressed by name, so one that was shown over could never be hidden.
    Dismiss(name);

    UiPopup& popup = _world->Instantiate(original, &_canvas->GetNode());
    popup.Attach(*this, name);
    if (element.Config) popup.SetConfig(*element.Config);
    // Registered before `Show`, so that a popup that hides itself from `OnShow` is found. The
    // handler is for a popup destroyed by other means than `Hide`: it clears the entry and lets
    // the queue go on.
    _activePopupsByName.Add(name, {popup, popup.DestroyEvent().Connect([this, name](UiPopup&) {
                                       _activePopupsByName.Remove(name);
                                       HidePopup(name);
                                   })});
    popup.Show();
}

void PopupService::Dismiss(const std::string& popupName) {
    const ActivePopup* active = _activePopupsByName.Find(popupName);
    if (!active) return;
    const Engine::Ref<UiPopup> popup = active->Instance;
    _activePopupsByName.Remove(popupName);
    if (popup) popup->Hide();
}

// The name is taken by value because `HideItSelf` passes the popup's own field, which can go with
// the popup while the event still needs it.
void PopupService::Hide(std::string popupName, bool invokeEvent) {
    Dismiss(popupName);
    // Raised before the queue is looked at: a popup that a listener asks for is shown at once if
    // none is active, and the queue keeps waiting.
    if (invokeEvent) _hidePopupEvent.Raise(popupName);
    if (IsAnyPopupActive()) return;
    if (_queue.empty()) return _canvas->SetEnabled(false);

    const PopupQueueElement next = std::move(_queue.front());
    _queue.pop_front();
    Show(next);
}

}  // namespace Code::Services

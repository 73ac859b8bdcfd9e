/*
 * Answers which template belongs to a popup's name, from an index that `CacheInfo` builds out of
 * the configured list; until then no name is found.
 */
#include "client/services/popups/ui_popup_service_config.h"

#include "client/services/popups/ui_popup.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"

namespace Code::Services {

void UiPopupServiceConfig::PopupInfo::Describe(Engine::Schema<PopupInfo>& schema) {
    schema.Field("_name", &PopupInfo::Name).Field("_template", &PopupInfo::Template);
}

void UiPopupServiceConfig::Describe(Engine::Schema<UiPopupServiceConfig>& schema) {
    schema.Field("_canvasTemplate", &UiPopupServiceConfig::_canvasTemplate)
        .Field("_popupsInfo", &UiPopupServiceConfig::_popupsInfo);
}

void UiPopupServiceConfig::CacheInfo() {
    // The index holds copies and isn't cleared first, so a change to the list shows after another
    // call, and names dropped from the list stay.
    for (const PopupInfo& info : _popupsInfo) _notificationPopupInfoDict.Set(info.Name, info);
}

const UiPopup* UiPopupServiceConfig::TryGetPopupTemplate(const std::string& name) const {
    const PopupInfo* info = _notificationPopupInfoDict.Find(name);
    if (!info) {
        Base::Log::Error("[UiPopupServiceConfig] Popup info of '{}' not found!", name);
        return nullptr;
    }
    if (!info->Template) Base::Log::Error("[UiPopupServiceConfig] Popup template '{}' is missing!", name);
    return info->Template.Get();
}

}  // namespace Code::Services

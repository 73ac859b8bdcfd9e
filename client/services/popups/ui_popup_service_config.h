/*
 * Supplies the popup service with its canvas template and with popup templates by name.
 * `CacheInfo` has to be called before `TryGetPopupTemplate`, which reads the index and not the
 * list; the service does so while it initializes.
 */
#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "engine/container/injected.h"
#include "engine/scene/ref.h"

namespace Engine {
// The name is enough here, as this header just refers to the canvas; code that uses one includes
// its header.
class Canvas;
}

namespace Code::Services {

class UiPopup;

class IUiPopupServiceConfig {
public:
    virtual ~IUiPopupServiceConfig() = default;

    // An empty one makes the popup service's initialization fail.
    virtual Engine::Ref<Engine::Canvas> CanvasTemplate() const = 0;
    /// Indexes the templates. Of a repeated name the later one holds.
    virtual void CacheInfo() = 0;
    /// Null, with an error line, when there is none.
    virtual const UiPopup* TryGetPopupTemplate(const std::string& name) const = 0;
};

class UiPopupServiceConfig final : public IUiPopupServiceConfig {
public:
    struct PopupInfo {
        std::string Name;
        Engine::Ref<UiPopup> Template;

        static void Describe(Engine::Schema<PopupInfo>& schema);
    };

    static void Describe(Engine::Schema<UiPopupServiceConfig>& schema);

    Engine::Ref<Engine::Canvas> CanvasTemplate() const override { return _canvasTemplate; }
    void CacheInfo() override;
    const UiPopup* TryGetPopupTemplate(const std::string& name) const override;

private:
    Engine::Ref<Engine::Canvas> _canvasTemplate;
    std::vector<PopupInfo> _popupsInfo;
    Base::OrderedMap<std::string, PopupInfo> _notificationPopupInfoDict;
};

}  // namespace Code::Services

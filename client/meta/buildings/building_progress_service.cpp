/*
 * Counts the farm's plots and the built ones among them, and passes each new building on as a user
 * interface event.
 */
#include "client/meta/buildings/building_progress_service.h"

#include "client/meta/buildings/building_item.h"
#include "client/meta/buildings/building_provider.h"
#include "client/services/ui_events/ui_event_dispatcher.h"
#include "engine/engine.h"

namespace Code::Meta {

void BuildingProgressHandler::Describe(Engine::Schema<BuildingProgressHandler>& schema) {
    schema.Inject(&BuildingProgressHandler::_uiEventInvoker);
}

void BuildingProgressHandler::OnBuiltCountIncreased(const IBuildingProgressItem& item, const std::string& name) {
    _uiEventInvoker->Invoke(BuiltCountIncreasedUiEvent(item, name));
}

void BuildingProgressService::Describe(Engine::Schema<BuildingProgressService>& schema) {
    schema.Inject(&BuildingProgressService::_buildingProvider, &BuildingProgressService::_buildingProgressHandler);
}

Base::Task<bool> BuildingProgressService::Initialize() {
    for (const auto& item : _buildingProvider->Buildings()) {
        _progress.IncreaseMaxCount();
        // Buildings restored from the save are counted here without an event, so only purchases
        // reach the interface.
        if (item->IsBuilt()) _progress.IncreaseBuiltCount();
    }
    co_return true;
}

void BuildingProgressService::IncreaseBuiltCount(const std::string& name) {
    // The count goes up before the handler is told, because the event refers to this same item and
    // its readers expect the new building in it.
    _progress.IncreaseBuiltCount();
    _buildingProgressHandler->OnBuiltCountIncreased(_progress, name);
}

}  // namespace Code::Meta

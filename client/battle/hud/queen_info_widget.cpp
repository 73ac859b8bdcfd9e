#include "client/battle/hud/queen_info_widget.h"

#include "client/battle/repositories/repository_container.h"
#include "client/battle/room_flow/my_room_info_provider.h"
#include "client/battle/room_flow/own_experience.h"
#include "client/services/values/global_parameters.h"
#include "engine/engine.h"
#include "engine/graphics/appearance.h"
#include "shared/model/storage/storage_container.h"
#include "shared/model/storage/storage_helpers.h"

namespace Code::Battle {

void QueenInfoWidget::Describe(Engine::Schema<QueenInfoWidget>& schema) {
    schema.Field("_container", &QueenInfoWidget::_container)
        .Field("_lvlInfoText", &QueenInfoWidget::_lvlInfoText)
        .Field("_updateDelay", &QueenInfoWidget::_updateDelay)
        .Inject(&QueenInfoWidget::_myRoomInfoProvider, &QueenInfoWidget::_repositoryContainer,
                &QueenInfoWidget::_storageContainer);
}

void QueenInfoWidget::OnCreate() {
    _queenSexLevel = Shared::Data::StorageHelpers::GetParameterValue<int>(
        *_storageContainer->RequireStorage(), Services::GlobalParameterNames::QUEEN_SEX_LEVEL);
    _lvlInfoText->SetText(fmt::format("{} LEVEL", _queenSexLevel));
    Refresh();
}

void QueenInfoWidget::Update() {
    if (GetClock().Time() < _lastUpdateTime + _updateDelay) return;
    _lastUpdateTime = GetClock().Time();
    Refresh();
}

void QueenInfoWidget::Refresh() {
    _container->SetActive(
        !OwnLevelReaches(_queenSexLevel, *_myRoomInfoProvider, *_repositoryContainer, *_storageContainer));
}

}  // namespace Code::Battle

/*
 * Carries out the local consequences of a granted claim. Every kind of object reaches the overlay,
 * if that panel exists, and the vibration; only pick-ups go on to the static data, where the type
 * decides whether the own character's speed changes.
 */
#include "client/battle/gathering/gathering_item_processor.h"

#include "client/battle/character/character.h"
#include "client/battle/gathering/gathering_item.h"
#include "client/battle/panels/player_overlay_panel.h"
#include "client/battle/presentation/decelerator.h"
#include "client/battle/room_flow/my_room_info_provider.h"
#include "client/battle/spawning/character_manager.h"
#include "client/services/audio/vibration_service.h"
#include "client/services/panels/panel_controller.h"
#include "engine/engine.h"
#include "shared/model/storage/storage_container.h"

namespace Code::Battle {

using namespace Shared::Data;

void GatheringItemProcessor::Describe(Engine::Schema<GatheringItemProcessor>& schema) {
    using Self = GatheringItemProcessor;
    schema.Inject(&Self::_panelController, &Self::_vibrationService, &Self::_storageContainer,
                  &Self::_myRoomInfoProvider, &Self::_characterManager);
}

void GatheringItemProcessor::OnGatherItem(const SceneObjectDataLight& record) {
    if (auto* overlay = _panelController->Get<PlayerOverlayPanel>()) overlay->OnGatheredItem(record);
    _vibrationService->InvokeLight();
    if (record.RelatedObjectType != RelatedObjectType::PickUp) return;

    const int id = record.RelatedItemId.value_or(GatheringItem::kNoItemId);
    // A record without an id looks up -1 and ends in the error below, after the message and the
    // vibration.
    const auto pickUp = _storageContainer->RequireStorage()->PickUps[id];
    if (!pickUp) return Base::Log::Error("[GatheringItemProcessor] Not found pickup item with id '{}'", id);
    if (pickUp->Type == PickupType::SpeedIvy) ApplySpeedIvy(*pickUp);
}

void GatheringItemProcessor::ApplySpeedIvy(const PickUp& ivy) const {
    // Whole multiples and whole seconds only: static data in the field is tuned to these divisions.
    const int extraSpeed = Base::Required(ivy.Value1, "A speed ivy's Value1") / 100;
    // Both divisions drop the remainder: Value1 250 and Value2 1999 give 2 and 1, so the call
    // below is `SlowDown(-2, 1)`. A Value1 under 100 gives 0.
    const int seconds = Base::Required(ivy.Value2, "A speed ivy's Value2") / 1000;

    const std::optional<int> index = _myRoomInfoProvider->MyCharacterIndex();
    // No own character is a quiet exit, whereas an index that the character manager can't resolve
    // is logged.
    if (!index) return;
    const Character* character = _characterManager->TryGetCharacterByIndex(*index);
    if (!character) return Base::Log::Error("Not found character with index '{}'", *index);

    // The speed is negated because a gain is expressed here as a negative slow-down.
    character->GetCharacterComponent<Decelerator>(CharacterComponentType::Decelerator)
        .SlowDown(static_cast<float>(-extraSpeed), static_cast<float>(seconds));
}

}  // namespace Code::Battle

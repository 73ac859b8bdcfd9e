/*
 * Turns time spent at a scene object into progress and, at full progress, into one claim through
 * the manager. `SetData` resets the item for a record and fixes its base time; after that,
 * `TryGather` is called once per frame and decides whether to start, advance or stop. `_startTime`
 * is the state: set means gathering, empty means idle. Progress is recomputed from the clock, not
 * summed up, so uneven frames don't distort it.
 */
#include "client/battle/gathering/gathering_item.h"

#include <algorithm>

#include "base/numeric.h"
#include "client/battle/gathering/gathering_item_manager.h"
#include "client/battle/room_flow/my_room_info_provider.h"
#include "client/battle/stats/player_character_stats_provider.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shared/model/storage/storage_container.h"
#include "shared/model/storage/storage_helpers.h"

namespace Code::Battle {

using namespace Shared::Data;

namespace {

// Seconds, for an item that the catalogue doesn't time. The character's own minimum then decides for a loot box.
constexpr float kFallbackTime = 1;
// With a modificator of 0 this gives -1 as the sum in `Advance`, so any minimum from 0 up wins
// over it.
constexpr float kFallbackLootBoxTime = -1;

}  // namespace

void GatheringItem::Describe(Engine::Schema<GatheringItem>& schema) {
    schema.Field("_canvas", &GatheringItem::_canvas)
        .Field("_fill", &GatheringItem::_fill)
        .Field("_text", &GatheringItem::_text)
        .Field("_onStartDigging", &GatheringItem::_onStartDigging)
        .Field("_onStopDigging", &GatheringItem::_onStopDigging);
    schema.Inject(&GatheringItem::_gatheringItemManager, &GatheringItem::_myRoomInfoProvider,
                  &GatheringItem::_playerCharacterStatsProvider, &GatheringItem::_storageContainer,
                  &GatheringItem::_logger);
}

void GatheringItem::SetData(const SceneObjectDataLight& record) {
    // It may have gone into the pool half gathered.
    if (InGathering()) StopGather();
    // A despawn leaves this list as it was, so a reused item would otherwise count the previous
    // object's gatherers and `CanGather` would fail.
    _gatherers.clear();
    _sceneObjectIndex = record.Index;
    _type = record.RelatedObjectType;
    _isGathered = false;
    _itemId = record.RelatedItemId.value_or(kNoItemId);
    _gatherTime = GatherTimeOf(record);
}

float GatheringItem::GatherTimeOf(const SceneObjectDataLight& record) const {
    const auto storage = _storageContainer->RequireStorage();
    // Logs and hands back the fallback in one expression, so that a gap in the static data still
    // leaves the item with a time.
    const auto complain = [&](std::string_view problem, float fallback) {
        _logger->Error(fmt::format("{} Scene object id: {}", problem, record.Id));
        return fallback;
    };
    constexpr std::string_view kNoRelatedItem = "No related item id for gathering item!";

    switch (record.RelatedObjectType) {
        case RelatedObjectType::LootBox: {
            if (!record.RelatedItemId) return complain(kNoRelatedItem, kFallbackLootBoxTime);
            const auto lootBox = storage->LootBoxes[*record.RelatedItemId];
            if (lootBox && lootBox->PickUpTimeSec) return *lootBox->PickUpTimeSec;
            return complain("Loot box not has pick up time!", kFallbackLootBoxTime);
        }
        case RelatedObjectType::PickUp:
            if (!record.RelatedItemId) return complain(kNoRelatedItem, kFallbackTime);
            if (const auto pickUp = storage->PickUps[*record.RelatedItemId]) return pickUp->PickUpTimeSec;
            Base::Log::Error("Not found pickup with id '{}'!", *record.RelatedItemId);
            return kFallbackTime;
        case RelatedObjectType::Raft:
            return StorageHelpers::GetParameterValue<float>(*storage, RARF_CLAIM_SPEED_GLOBAL);
        case RelatedObjectType::DeathBox:
            return StorageHelpers::GetParameterValue<float>(*storage, MEGA_BOX_CLAIM_SPEED_GLOBAL);
    }
    // Reached for a type that no case above names, since each case returns by itself.
    return complain("Unsupported type!", kFallbackTime);
}

bool GatheringItem::CanGather() const {
    // The size is checked first because `front` needs a non-empty list. With gatherers {4, 9}
    // nobody progresses, not even character 4; once 9 leaves, 4 starts again from zero.
    return _gatherers.size() == 1 && _myRoomInfoProvider->MyCharacterIndex() == _gatherers.front();
}

void GatheringItem::TryGather() {
    // One claim per `SetData`: without this, a full ring would send a request every frame until
    // the item is despawned.
    if (_isGathered) return;

    if (!CanGather()) {
        if (InGathering()) StopGather();
    } else if (InGathering()) {
        Advance();
    } else {
        // The first frame only starts the clock. Progress shows from the next call on, even when
        // the duration is 0.
        _startTime = GetClock().Time();
        _onStartDigging.Invoke();
    }
}

void GatheringItem::Advance() {
    const IPlayerCharacterStatsProvider& stats = *_playerCharacterStatsProvider;
    // The minimum applies after the modificator. With a gather time of 2, a modificator of -0.5
    // and a minimum of 1, the duration is 1.5 s, so 0.75 s after the start the progress is 0.5 and
    // the text "50%".
    const float duration = std::max(stats.MinGatheringTime(), _gatherTime + stats.GatheringTimeModificator());
    // A duration of 0 counts as done at once and avoids a division by zero.
    _progress = duration == 0 ? 1 : Engine::Clamp01((GetClock().Time() - *_startTime) / duration);
    _canvas->SetActive(true);
    RefreshDisplay();
    if (_progress >= 1) Gather();
}

void GatheringItem::Gather() {
    _gatheringItemManager->Gather(_sceneObjectIndex, _gatherers.front());
    _isGathered = true;
}

void GatheringItem::StopGather() {
    // Resetting the start makes `InGathering` false, so the next attempt measures from a new time.
    // `_isGathered` stays, and only `SetData` clears it.
    _startTime.reset();
    ClearProgress();
    _onStopDigging.Invoke();
}

void GatheringItem::ClearProgress() {
    _progress = 0;
    _canvas->SetActive(false);
    RefreshDisplay();
}

void GatheringItem::RefreshDisplay() {
    _fill->SetFillAmount(_progress);
    // Cut, not rounded: 0.999 reads "99%", so "100%" appears only with the claim.
    _text->SetText(fmt::format("{}%", Base::Truncate(_progress * 100)));
}

void GatheringItemFactory::Describe(Engine::Schema<GatheringItemFactory>& schema) {
    schema.Inject(&GatheringItemFactory::_scene);
}

GatheringItem& GatheringItemFactory::Create(const Engine::Node& itemTemplate) {
    const GatheringItem& original = Base::Required(itemTemplate.GetComponent<GatheringItem>(), "An item's component");
    // The scene root is a first parent only; the manager's `Spawn` moves the item below its own
    // node.
    return original.GetWorld().Instantiate(original, &_scene->Root());
}

}  // namespace Code::Battle

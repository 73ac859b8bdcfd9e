/*
 * Keeps the scene's gathering items under their scene object index, with a second map that lists
 * the same indexes by kind. Add and Remove must change both maps together, as the lookups by kind
 * read the indexes from one and the items from the other.
 */
#include "client/battle/updates/gathering_items_repository.h"

#include "client/battle/gathering/gathering_item.h"
#include "engine/container/container.h"
#include "framework/logging/logger.h"

namespace Code::Battle {

using Shared::Data::RelatedObjectType;

void GatheringItemsRepository::Describe(Engine::Schema<GatheringItemsRepository>& schema) {
    schema.Inject(&GatheringItemsRepository::_logger);
}

void GatheringItemsRepository::Add(GatheringItem& gatheringItem) {
    const int index = gatheringItem.SceneObjectIndex();
    // A repeated index returns before the second map is touched. If index 7 is held and another
    // item of a different kind comes with 7, listing it would put the first item under both kinds.
    if (!_gatheringItemBySceneIndex.TryAdd(index, gatheringItem)) {
        _logger->Error(fmt::format("Already has GatheringItem with scene object index '{}'!", index));
        return;
    }
    _sceneIndexesByType[gatheringItem.Type()].Add(index);
}

void GatheringItemsRepository::Remove(int sceneObjectIndex) {
    _gatheringItemBySceneIndex.Remove(sceneObjectIndex);
    // The caller gives no kind, so the index is taken out of every kind's set.
    for (auto& [type, indexes] : _sceneIndexesByType) indexes.Remove(sceneObjectIndex);
}

GatheringItem* GatheringItemsRepository::Get(int sceneObjectIndex) const {
    GatheringItem* item = TryGet(sceneObjectIndex);
    if (!item) _logger->Error(fmt::format("Not found GatheringItems with scene object index '{}'", sceneObjectIndex));
    return item;
}

GatheringItem* GatheringItemsRepository::TryGet(int sceneObjectIndex) const {
    const auto* item = _gatheringItemBySceneIndex.Find(sceneObjectIndex);
    return item ? item->Get() : nullptr;
}

std::vector<GatheringItem*> GatheringItemsRepository::GetAll(const std::set<RelatedObjectType>& ignoreTypes) const {
    std::vector<GatheringItem*> items;
    for (const auto& [type, indexes] : _sceneIndexesByType) {
        if (!ignoreTypes.contains(type)) std::ranges::copy(Get(type), std::back_inserter(items));
    }
    return items;
}

std::vector<GatheringItem*> GatheringItemsRepository::Get(RelatedObjectType type) const {
    std::vector<GatheringItem*> items;
    if (const auto* indexes = _sceneIndexesByType.Find(type)) {
        for (const int index : *indexes) {
            // An index without an item is skipped quietly, which keeps nulls out of the list.
            if (GatheringItem* item = TryGet(index)) items.push_back(item);
        }
    }
    return items;
}

}  // namespace Code::Battle

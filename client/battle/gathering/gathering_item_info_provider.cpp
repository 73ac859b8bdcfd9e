/*
 * Indexes the configured list of item infos by object type and then by item id. `OnInjected` has
 * to run before the first `TryGet`, because until then the map is empty and each lookup gives
 * null.
 */
#include "client/battle/gathering/gathering_item_info_provider.h"

#include "engine/engine.h"

namespace Code::Battle {

void GatheringItemInfo::Describe(Engine::Schema<GatheringItemInfo>& schema) {
    schema.Field("_relatedObjectType", &GatheringItemInfo::RelatedObjectType)
        .Field("_relatedItemId", &GatheringItemInfo::RelatedItemId)
        .Field("_icon", &GatheringItemInfo::Icon)
        .Field("_label", &GatheringItemInfo::Label);
}

void GatheringItemInfoConfiguration::Describe(Engine::Schema<GatheringItemInfoConfiguration>& schema) {
    schema.Field("_infos", &GatheringItemInfoConfiguration::_infos);
}

void GatheringItemInfoProvider::Describe(Engine::Schema<GatheringItemInfoProvider>& schema) {
    schema.Inject(&GatheringItemInfoProvider::_configuration);
}

void GatheringItemInfoProvider::OnInjected() {
    for (const GatheringItemInfo& info : _configuration->Infos()) {
        // The type's inner map is created on its first entry, so a type without entries has none.
        _infos[info.RelatedObjectType].Add(info.RelatedItemId, info);
    }
}

const GatheringItemInfo* GatheringItemInfoProvider::TryGet(Shared::Data::RelatedObjectType type,
                                                           std::optional<int> relatedId) const {
    const auto* ofType = _infos.Find(type);
    // Only an empty id becomes 0. The -1 that `GatheringItem::ItemId` gives for a missing id is
    // looked up as -1.
    return ofType ? ofType->Find(relatedId.value_or(0)) : nullptr;
}

}  // namespace Code::Battle

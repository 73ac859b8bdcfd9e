/*
 * Describes how a gathered item is presented, and finds that description by type and id. The
 * configuration holds a flat list, filled through the schema; the provider builds a two-level map
 * from it once, on injection, and answers from that map alone. A later change to the list would
 * therefore not show up in `TryGet`.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "engine/container/injected.h"
#include "engine/graphics/sprite.h"
#include "shared/model/battle/state_records.h"

namespace Code::Battle {

/// What the overlay says about a gathered item.
struct GatheringItemInfo {
    Shared::Data::RelatedObjectType RelatedObjectType{};
    // Entries for objects that carry no item id belong under 0, the key that `TryGet` uses for
    // them.
    int RelatedItemId = 0;
    Engine::Sprite Icon;
    std::string Label;

    static void Describe(Engine::Schema<GatheringItemInfo>& schema);
};

class IGatheringItemInfoConfiguration {
public:
    virtual ~IGatheringItemInfoConfiguration() = default;

    virtual const std::vector<GatheringItemInfo>& Infos() const = 0;
};

class GatheringItemInfoConfiguration final : public IGatheringItemInfoConfiguration {
public:
    static void Describe(Engine::Schema<GatheringItemInfoConfiguration>& schema);

    const std::vector<GatheringItemInfo>& Infos() const override { return _infos; }

private:
    std::vector<GatheringItemInfo> _infos;
};

class IGatheringItemInfoProvider {
public:
    virtual ~IGatheringItemInfoProvider() = default;

    /// Null when there is none. No id stands for 0.
    virtual const GatheringItemInfo* TryGet(Shared::Data::RelatedObjectType type,
                                            std::optional<int> relatedId) const = 0;
};

class GatheringItemInfoProvider final : public IGatheringItemInfoProvider {
public:
    static void Describe(Engine::Schema<GatheringItemInfoProvider>& schema);
    /// Raises `DuplicateKeyError` for an item that is listed twice.
    void OnInjected();

    const GatheringItemInfo* TryGet(Shared::Data::RelatedObjectType type, std::optional<int> relatedId) const override;

private:
    Engine::Injected<IGatheringItemInfoConfiguration> _configuration;
    // Ids are unique only within a type: loot box 3 and pick-up 3 are separate entries.
    Base::OrderedMap<Shared::Data::RelatedObjectType, Base::OrderedMap<int, GatheringItemInfo>> _infos;
};

}  // namespace Code::Battle

#pragma once

#include <set>
#include <vector>

#include "base/ordered_map.h"
#include "engine/container/injected.h"
#include "engine/scene/ref.h"
#include "shared/model/battle/state_records.h"

namespace Velmor {
class IVelmorLogger;
}

namespace Code::Battle {

class GatheringItem;

/// The registry of the gathering items in the scene. The lists are snapshots, kind by kind, and hold no null.
class IGatheringItemsRepository {
public:
    virtual ~IGatheringItemsRepository() = default;

    /// Logs an error and keeps the first item of a repeated index.
    virtual void Add(GatheringItem& gatheringItem) = 0;
    virtual void Remove(int sceneObjectIndex) = 0;
    /// Logs an error and gives null when there is none.
    virtual GatheringItem* Get(int sceneObjectIndex) const = 0;
    /// Null when there is none.
    virtual GatheringItem* TryGet(int sceneObjectIndex) const = 0;
    virtual std::vector<GatheringItem*> GetAll(const std::set<Shared::Data::RelatedObjectType>& ignoreTypes) const = 0;
    virtual std::vector<GatheringItem*> Get(Shared::Data::RelatedObjectType type) const = 0;
    virtual bool Contains(int sceneObjectIndex) const = 0;
};

class GatheringItemsRepository final : public IGatheringItemsRepository {
public:
    static void Describe(Engine::Schema<GatheringItemsRepository>& schema);

    void Add(GatheringItem& gatheringItem) override;
    void Remove(int sceneObjectIndex) override;
    GatheringItem* Get(int sceneObjectIndex) const override;
    GatheringItem* TryGet(int sceneObjectIndex) const override;
    std::vector<GatheringItem*> GetAll(const std::set<Shared::Data::RelatedObjectType>& ignoreTypes) const override;
    std::vector<GatheringItem*> Get(Shared::Data::RelatedObjectType type) const override;
    bool Contains(int sceneObjectIndex) const override { return TryGet(sceneObjectIndex) != nullptr; }

private:
    Engine::Injected<Velmor::IVelmorLogger> _logger;
    Base::OrderedMap<int, Engine::Ref<GatheringItem>> _gatheringItemBySceneIndex;
    Base::OrderedMap<Shared::Data::RelatedObjectType, Base::OrderedSet<int>> _sceneIndexesByType;
};

}  // namespace Code::Battle

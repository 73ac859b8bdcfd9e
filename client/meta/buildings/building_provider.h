#pragma once

#include <vector>

#include "base/ordered_map.h"
#include "client/services/lifecycle/initializable.h"
#include "engine/scene/component.h"

namespace Code::Meta {

class IBuildingItem;

/// The farm's plots, from `Initialize` on.
class IBuildingProvider : public Services::IInitializable {
public:
    /// In hierarchy order.
    virtual std::vector<Engine::Ref<IBuildingItem>> Buildings() const = 0;
    /// Null when no plot has the index.
    virtual IBuildingItem* TryGet(int index) const = 0;
};

/// Collects the active plots on and below its node.
class BuildingProvider final : public Engine::Component, public IBuildingProvider {
public:
    /// Logs a repeated index, and keeps its first plot.
    Base::Task<bool> Initialize() override;
    void Flush() override {}

    std::vector<Engine::Ref<IBuildingItem>> Buildings() const override { return _buildingItemByIndex.Values(); }
    IBuildingItem* TryGet(int index) const override;

private:
    Base::OrderedMap<int, Engine::Ref<IBuildingItem>> _buildingItemByIndex;
};

}  // namespace Code::Meta

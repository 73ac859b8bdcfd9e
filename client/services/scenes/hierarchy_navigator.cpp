/*
 * Gives access to four parent nodes held as described fields, and detaches them from their own
 * parents on creation. The getters share one check that logs an unset reference; the one for
 * network peers also creates a node and stores it, so that later calls return the same one.
 */
#include "client/services/scenes/hierarchy_navigator.h"

#include "engine/engine.h"
#include "framework/logging/logger.h"

namespace Code::Services {

void HierarchyNavigator::Describe(Engine::Schema<HierarchyNavigator>& schema) {
    // The strings are the names the fields are described by, separate from the C++ members, so
    // renaming a member does not change them.
    schema.Field("_lootViewsParent", &HierarchyNavigator::_lootViewsParent)
        .Field("_charactersParentTransform", &HierarchyNavigator::_charactersParentTransform)
        .Field("_activeExplosivesParentTransform", &HierarchyNavigator::_activeExplosivesParentTransform)
        .Field("_networkPeersParent", &HierarchyNavigator::_networkPeersParent);
    schema.Inject(&HierarchyNavigator::_logger);
}

void HierarchyNavigator::OnCreate() {
    // Going through the getters reports each unset parent once at creation, and makes the network
    // peers' node if it is missing.
    for (Engine::Node* parent :
         {GetNetworkPeersParent(), GetCharactersParent(), GetLootParent(), GetActiveExplosivesParent()}) {
        // The other three getters can give null, and those parents are skipped.
        if (parent) parent->SetParent(nullptr);
    }
}

Engine::Node* HierarchyNavigator::GetCharactersParent() {
    return Checked(_charactersParentTransform, "Characters");
}

Engine::Node* HierarchyNavigator::GetLootParent() {
    return Checked(_lootViewsParent, "Loot");
}

Engine::Node* HierarchyNavigator::GetActiveExplosivesParent() {
    return Checked(_activeExplosivesParentTransform, "Active Explosives");
}

Engine::Node* HierarchyNavigator::GetNetworkPeersParent() {
    // The error is logged even though a replacement follows, so an unset field still shows up in
    // the log.
    if (!Checked(_networkPeersParent, "Network peers")) {
        _networkPeersParent = GetNode().GetScene()->Root().CreateChild("Network/Peers");
    }
    return _networkPeersParent.Get();
}

Engine::Node* HierarchyNavigator::Checked(const Engine::Ref<Engine::Node>& parent, std::string_view name) const {
    if (!parent) _logger->Error(fmt::format("{} Parent Transform is not set!", name));
    return parent.Get();
}

}  // namespace Code::Services

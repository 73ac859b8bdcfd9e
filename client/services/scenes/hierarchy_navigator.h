#pragma once

#include "engine/scene/component.h"

namespace Velmor {
class IVelmorLogger;
}

namespace Code::Services {

/// The battle scene's fixed parent nodes. Asking for one that is not set logs an error and gives null.
class IHierarchyNavigator {
public:
    virtual ~IHierarchyNavigator() = default;

    virtual Engine::Node* GetCharactersParent() = 0;
    virtual Engine::Node* GetLootParent() = 0;
    virtual Engine::Node* GetActiveExplosivesParent() = 0;
    /// Never null: a missing one is made.
    virtual Engine::Node* GetNetworkPeersParent() = 0;
};

/// Moves its parents to the scene's root when it is created, so that nothing under them moves with it.
class HierarchyNavigator final : public Engine::Component, public IHierarchyNavigator {
public:
    static void Describe(Engine::Schema<HierarchyNavigator>& schema);

    Engine::Node* GetCharactersParent() override;
    Engine::Node* GetLootParent() override;
    Engine::Node* GetActiveExplosivesParent() override;
    Engine::Node* GetNetworkPeersParent() override;

private:
    void OnCreate() override;
    Engine::Node* Checked(const Engine::Ref<Engine::Node>& parent, std::string_view name) const;

    Engine::Ref<Engine::Node> _lootViewsParent;
    Engine::Ref<Engine::Node> _charactersParentTransform;
    Engine::Ref<Engine::Node> _activeExplosivesParentTransform;
    Engine::Ref<Engine::Node> _networkPeersParent;
    Engine::Injected<Velmor::IVelmorLogger> _logger;
};

}  // namespace Code::Services

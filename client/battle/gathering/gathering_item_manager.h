#pragma once

#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "client/battle/gathering/gathering_item.h"
#include "client/battle/repositories/changes.h"

namespace Code::Network {
class IAppClientPeerFactory;
}

namespace Code::Battle {

class ICharacterManager;
class IGatheredItemEffectsProvider;
class IGatheringItemProcessor;
class IGatheringItemsRepository;
class IParticlesInvoker;
class IRepositoryContainer;
class ISoundInvoker;

/// Shows the room's scene objects on the map, rafts aside, and claims them for the own character.
class IGatheringItemManager {
public:
    virtual ~IGatheringItemManager() = default;

    virtual void Spawn(const Shared::Data::SceneObjectDataLight& record) = 0;
    /// Plays the item's effect whoever took it: that is also how a bomb goes off.
    virtual void Despawn(int sceneObjectIndex) = 0;
    /// False when the room refuses, or doesn't answer.
    virtual Base::Task<bool> Gather(int sceneObjectIndex, int characterIndex) = 0;
    virtual void SceneObjectRemoved(const Indexes& indexes) = 0;
};

struct GatheringItemTemplateInfo {
    int Id = 0;
    Engine::Ref<Engine::Node> Template;

    static void Describe(Engine::Schema<GatheringItemTemplateInfo>& schema);
};

/// Keeps the items below its own node, and reuses those that were taken.
class GatheringItemManager final : public Engine::Component, public IGatheringItemManager {
public:
    static void Describe(Engine::Schema<GatheringItemManager>& schema);

    void Spawn(const Shared::Data::SceneObjectDataLight& record) override;
    void Despawn(int sceneObjectIndex) override;
    Base::Task<bool> Gather(int sceneObjectIndex, int characterIndex) override;
    void SceneObjectRemoved(const Indexes& /*indexes*/) override {}

private:
    using Templates = Base::OrderedMap<int, Engine::Ref<Engine::Node>>;
    using Kind = std::pair<Shared::Data::RelatedObjectType, int>;

    void OnCreate() override;

    /// Null, with an error line, when there is no template for it.
    GatheringItem* TakeItem(const Shared::Data::SceneObjectDataLight& record);
    const Engine::Node* FindTemplate(const Shared::Data::SceneObjectDataLight& record) const;
    void ReleaseGatherers(GatheringItem& item) const;
    void PlayGatherEffect(const GatheringItem& item) const;

    Engine::Injected<GatheringItem::Factory> _factory;
    Engine::Injected<IGatheringItemsRepository> _gatheringItemsRepository;
    Engine::Injected<IGatheringItemProcessor> _processor;
    Engine::Injected<IRepositoryContainer> _repositoryContainer;
    Engine::Injected<ICharacterManager> _characterManager;
    Engine::Injected<IMyRoomInfoProvider> _myRoomInfoProvider;
    Engine::Injected<IGatheredItemEffectsProvider> _effects;
    Engine::Injected<IParticlesInvoker> _particlesInvoker;
    Engine::Injected<ISoundInvoker> _soundInvoker;
    Engine::Injected<Network::IAppClientPeerFactory> _appClientPeerFactory;
    Engine::Injected<Shared::Data::IStorageContainer> _storageContainer;
    Engine::Injected<Velmor::IVelmorLogger> _logger;

    Engine::Ref<Engine::Node> _deathBoxTemplate;
    std::vector<GatheringItemTemplateInfo> _lootBoxTemplates;
    std::vector<GatheringItemTemplateInfo> _pickUpTemplates;

    Templates _lootBoxTemplateById;
    Templates _pickUpTemplateById;
    std::map<Kind, std::deque<Engine::Ref<GatheringItem>>> _pools;
};

}  // namespace Code::Battle

/*
 * Gives scene objects a visible item, takes it away again, and asks the room for the own
 * character's claims. `Spawn` takes an item from a pool or a template, fills and places it, then
 * stores it in the repository, where `Despawn` finds it by scene object index and returns it to
 * its pool. `Gather` doesn't remove anything itself: it sends the request and, when the room
 * grants it, passes the record to the processor. Effects for everyone belong to `Despawn`, those
 * for the own player to the processor.
 */
#include "client/battle/gathering/gathering_item_manager.h"

#include <fmt/core.h>

#include "client/battle/character/character.h"
#include "client/battle/effects/gathered_item_effects_provider.h"
#include "client/battle/effects/particles_invoker.h"
#include "client/battle/effects/sound_invoker.h"
#include "client/battle/gathering/gathering.h"
#include "client/battle/gathering/gathering_item_processor.h"
#include "client/battle/repositories/repository_container.h"
#include "client/battle/room_flow/my_room_info_provider.h"
#include "client/battle/room_flow/room_calls.h"
#include "client/battle/spawning/character_manager.h"
#include "client/battle/updates/gathering_items_repository.h"
#include "client/network/room/app_client_peer_factory.h"
#include "engine/engine.h"
#include "shared/model/room/bounds.h"
#include "shared/model/room/requests.h"
#include "shared/model/storage/storage_container.h"

namespace Code::Battle {

using namespace Shared::Data;

void GatheringItemTemplateInfo::Describe(Engine::Schema<GatheringItemTemplateInfo>& schema) {
    schema.Field("id", &GatheringItemTemplateInfo::Id).Field("template", &GatheringItemTemplateInfo::Template);
}

void GatheringItemManager::Describe(Engine::Schema<GatheringItemManager>& schema) {
    using Self = GatheringItemManager;
    schema.Field("_deathBoxTemplate", &Self::_deathBoxTemplate)
        .Field("_lootBoxTemplates", &Self::_lootBoxTemplates)
        .Field("_pickUpTemplates", &Self::_pickUpTemplates);
    schema.Inject(&Self::_factory, &Self::_gatheringItemsRepository, &Self::_processor, &Self::_repositoryContainer,
                  &Self::_characterManager, &Self::_myRoomInfoProvider, &Self::_effects, &Self::_particlesInvoker,
                  &Self::_soundInvoker, &Self::_appClientPeerFactory, &Self::_storageContainer, &Self::_logger);
}

void GatheringItemManager::OnCreate() {
    // The schema fills plain lists, while lookups go by id. An id must appear once per list, as
    // `Add` raises an error for a repeated key.
    for (const auto& [id, item] : _lootBoxTemplates) _lootBoxTemplateById.Add(id, item);
    for (const auto& [id, item] : _pickUpTemplates) _pickUpTemplateById.Add(id, item);
}

void GatheringItemManager::Spawn(const SceneObjectDataLight& record) {
    // Rafts and records without a position are skipped without a log line, as neither is an error
    // here.
    if (record.RelatedObjectType == RelatedObjectType::Raft || !record.Position) return;
    if (!Shared::Data::Bounds::IsInWorld(*record.Position)) {
        return _logger->Error(fmt::format("Scene object {} lies outside the world", record.Index));
    }
    GatheringItem* item = TakeItem(record);
    if (!item) return;

    // The data goes in before the node is switched on, so that a pooled item never shows its
    // former object's progress.
    item->SetData(record);
    Engine::Node& node = item->GetNode();
    node.SetActive(true);
    node.SetParent(&GetNode());
    node.SetPosition({record.Position->X, record.Position->Y, record.Position->Z});

    _gatheringItemsRepository->Add(*item);
    _processor->OnSpawn(record);
}

GatheringItem* GatheringItemManager::TakeItem(const SceneObjectDataLight& record) {
    // Items are pooled by type and id: loot box 7 under {LootBox, 7}, a death box without an id
    // under {DeathBox, -1}. `Despawn` builds its key from what `SetData` stored, so both places
    // must treat a missing id alike, or an item would come back as another kind.
    auto& pool = _pools[{record.RelatedObjectType, record.RelatedItemId.value_or(GatheringItem::kNoItemId)}];
    if (!pool.empty()) {
        GatheringItem* pooled = pool.front().Get();
        pool.pop_front();
        return pooled;
    }
    const Engine::Node* itemTemplate = FindTemplate(record);
    return itemTemplate ? &_factory->Create(*itemTemplate) : nullptr;
}

const Engine::Node* GatheringItemManager::FindTemplate(const SceneObjectDataLight& record) const {
    const int id = record.RelatedItemId.value_or(GatheringItem::kNoItemId);
    const Engine::Ref<Engine::Node>* found = nullptr;
    switch (record.RelatedObjectType) {
        case RelatedObjectType::DeathBox:
            found = &_deathBoxTemplate;
            break;
        case RelatedObjectType::PickUp:
            found = _pickUpTemplateById.Find(id);
            break;
        case RelatedObjectType::LootBox:
            found = _lootBoxTemplateById.Find(id);
            break;
        default:
            _logger->Error(fmt::format("Wrong type! Scene object id: {} Type: {}", record.Id,
                                       static_cast<int>(record.RelatedObjectType)));
            return nullptr;
    }
    // Covers both an id that isn't listed and a listed entry whose template reference is empty.
    if (found && *found) return found->Get();
    _logger->Error(fmt::format("Not found template with id '{}'", id));
    return nullptr;
}

void GatheringItemManager::Despawn(int sceneObjectIndex) {
    GatheringItem* item = _gatheringItemsRepository->TryGet(sceneObjectIndex);
    // An index without an item is normal, for instance that of a raft, which `Spawn` passes over.
    if (!item) return;

    ReleaseGatherers(*item);
    // Needs the item's type, id and position, so it runs before the item is pooled and can be
    // filled with another record.
    PlayGatherEffect(*item);
    item->GetNode().SetActive(false);
    _pools[{item->Type(), item->ItemId()}].emplace_back(item);
    _gatheringItemsRepository->Remove(sceneObjectIndex);
}

void GatheringItemManager::ReleaseGatherers(GatheringItem& item) const {
    for (const int characterIndex : item.GathererCharacters()) {
        const Character* character = _characterManager->TryGetCharacterByIndex(characterIndex);
        if (!character) continue;
        if (const auto* gathering = character->TryGetCharacterComponent<Gathering>(CharacterComponentType::Gathering)) {
            // Takes the item out of the character's trigger list, not out of the gatherers being
            // looped over, so the loop stays valid. The character's `Gathering::Update` then
            // misses its current item and calls `StopGather`.
            std::erase(gathering->GatheringItems(), &item);
        }
    }
}

void GatheringItemManager::PlayGatherEffect(const GatheringItem& item) const {
    const auto play = [&](int particleId, const Engine::AudioClip& sound) {
        const Engine::Vector3 position = item.GetNode().Position();
        // An id of 0 or less means no particles; the sound plays all the same.
        if (particleId > 0) _particlesInvoker->Play(particleId, position + _effects->Offset());
        _soundInvoker->Play(sound, position);
    };

    if (item.Type() == RelatedObjectType::DeathBox) {
        play(_effects->DeathBoxParticleId(), _effects->DeathBoxSound());
    } else if (item.Type() == RelatedObjectType::LootBox) {
        play(_effects->LootBoxParticleId(), _effects->LootBoxSound());
    } else if (item.Type() == RelatedObjectType::PickUp && item.ItemId() >= 0) {
        const auto pickUp = _storageContainer->RequireStorage()->PickUps[item.ItemId()];
        if (!pickUp) return _logger->Error(fmt::format("Not found pick up with id {}!", item.ItemId()));
        // A pick-up type without an effect entry passes in silence, unlike an unknown pick-up id,
        // which is logged.
        if (const GatheredItemEffectInfo* info = _effects->TryGet(pickUp->Type)) play(info->ParticleId, info->Sound);
    }
}

Base::Task<bool> GatheringItemManager::Gather(int sceneObjectIndex, int characterIndex) {
    // Without an own character the index is empty and equals no number, so this also ends the call
    // before anything is sent.
    if (_myRoomInfoProvider->MyCharacterIndex() != characterIndex) co_return false;

    // Read before the wait, because the scene object may be gone from the repository by the time
    // the room answers.
    const auto record = _repositoryContainer->SceneObjectRepository().Get(sceneObjectIndex);
    const auto response = co_await TrySendRequest<TakeSceneObjectResponse>(
        *this, _appClientPeerFactory->Get(), TakeSceneObjectRequest(sceneObjectIndex, characterIndex));
    // A missing record skips only the local effects; the caller still learns that the claim was
    // granted.
    if (response.Success() && record) _processor->OnGatherItem(*record);
    co_return response.Success();
}

}  // namespace Code::Battle

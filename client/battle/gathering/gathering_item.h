#pragma once

#include <optional>
#include <vector>

#include "engine/data/data_event.h"
#include "engine/scene/component.h"
#include "shared/model/battle/state_records.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine
namespace Shared::Data {
class IStorageContainer;
}
namespace Velmor {
class IVelmorLogger;
}

namespace Code::Battle {

class IGatheringItemManager;
class IMyRoomInfoProvider;
class IPlayerCharacterStatsProvider;

/// A loot box, pick-up or death box, which the own character claims by standing at it alone until its ring is full.
class GatheringItem final : public Engine::Component {
public:
    /// Makes an item from a template, with its services injected.
    class Factory {
    public:
        virtual ~Factory() = default;
        virtual GatheringItem& Create(const Engine::Node& itemTemplate) = 0;
    };

    static constexpr const char* RARF_CLAIM_SPEED_GLOBAL = "RarfClaimSpeed";
    static constexpr const char* MEGA_BOX_CLAIM_SPEED_GLOBAL = "MegaBoxClaimSpeed";
    static constexpr int kNoItemId = -1;

    static void Describe(Engine::Schema<GatheringItem>& schema);

    /// Makes a new or pooled item stand for this scene object.
    void SetData(const Shared::Data::SceneObjectDataLight& record);

    int SceneObjectIndex() const { return _sceneObjectIndex; }
    Shared::Data::RelatedObjectType Type() const { return _type; }
    int ItemId() const { return _itemId; }
    bool InGathering() const { return _startTime.has_value(); }
    /// From the claim on, whatever the room answers: a lit bomb must not be lit again.
    bool IsGathered() const { return _isGathered; }
    float Progress() const { return _progress; }

    /// In the order they arrived.
    const std::vector<int>& GathererCharacters() const { return _gatherers; }
    void AddGatherCharacter(int characterIndex) { _gatherers.push_back(characterIndex); }
    void RemoveGatherCharacter(int characterIndex) { std::erase(_gatherers, characterIndex); }

    /// Whether the own character stands here, and nobody else.
    bool CanGather() const;
    /// One frame's work.
    void TryGather();
    void StopGather();

private:
    void OnCreate() override { ClearProgress(); }

    float GatherTimeOf(const Shared::Data::SceneObjectDataLight& record) const;
    void Advance();
    void Gather();
    void ClearProgress();
    void RefreshDisplay();

    Engine::Injected<IGatheringItemManager> _gatheringItemManager;
    Engine::Injected<IMyRoomInfoProvider> _myRoomInfoProvider;
    Engine::Injected<IPlayerCharacterStatsProvider> _playerCharacterStatsProvider;
    Engine::Injected<Shared::Data::IStorageContainer> _storageContainer;
    Engine::Injected<Velmor::IVelmorLogger> _logger;

    Engine::Ref<Engine::Node> _canvas;
    Engine::Ref<Engine::Image> _fill;
    Engine::Ref<Engine::Text> _text;
    Engine::DataEvent<> _onStartDigging;
    Engine::DataEvent<> _onStopDigging;

    int _sceneObjectIndex = 0;
    Shared::Data::RelatedObjectType _type{};
    int _itemId = kNoItemId;
    std::vector<int> _gatherers;
    float _gatherTime = 0;
    std::optional<float> _startTime;
    float _progress = 0;
    bool _isGathered = false;
};

class GatheringItemFactory final : public GatheringItem::Factory {
public:
    static void Describe(Engine::Schema<GatheringItemFactory>& schema);

    GatheringItem& Create(const Engine::Node& itemTemplate) override;

private:
    Engine::Injected<Engine::Scene> _scene;
};

}  // namespace Code::Battle

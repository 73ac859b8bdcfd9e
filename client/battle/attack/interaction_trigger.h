#pragma once

#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "engine/scene/component.h"

namespace Engine {
class SphereCollider;
}

namespace Code::Battle {

class Character;
class GatheringItem;
class ISTarget;

/// The sphere around a player's character that keeps the targets and items in its reach, in the order they came.
class InteractionTrigger final : public Engine::Component {
public:
    using Items = std::vector<Engine::Ref<GatheringItem>>;

    static constexpr std::string_view S_TARGET_TAG = "STarget";
    static constexpr std::string_view GATHERING_ITEM_TAG = "GatheringItem";

    static void Describe(Engine::Schema<InteractionTrigger>& schema);

    std::vector<Engine::Ref<ISTarget>> STargetsInRange() const { return _sTargetsByCharacterIndex.Values(); }
    /// Each item at most once. Whoever takes an item off the map removes it here.
    Items& GatheringItems() { return _gatheringItems; }
    Engine::SphereCollider& Collider() const { return *_collider; }

    bool HasTargets() const { return !_sTargetsByCharacterIndex.empty(); }
    bool Contains(int characterIndex) const { return _sTargetsByCharacterIndex.Contains(characterIndex); }
    void RemoveTarget(int characterIndex) { _sTargetsByCharacterIndex.Remove(characterIndex); }
    /// Forgets the targets.
    void Clear() { _sTargetsByCharacterIndex.Clear(); }

private:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnDisable() override;

    Engine::Ref<Character> _character;
    Engine::Ref<Engine::SphereCollider> _collider;

    Base::OrderedMap<int, Engine::Ref<ISTarget>> _sTargetsByCharacterIndex;
    Items _gatheringItems;
};

}  // namespace Code::Battle

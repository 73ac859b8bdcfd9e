#pragma once

#include "client/battle/attack/interaction_trigger.h"
#include "client/battle/character/character_component.h"

namespace Code::Battle {

class IMyRoomInfoProvider;

/// Works on the item that came into its character's reach first, for as long as it stays there.
class Gathering final : public CharacterComponent {
public:
    static void Describe(Engine::Schema<Gathering>& schema);

    CharacterComponentType Type() const override { return CharacterComponentType::Gathering; }

    InteractionTrigger::Items& GatheringItems() const { return _interactionTrigger->GatheringItems(); }
    bool IsGathering() const { return static_cast<bool>(_currentItem); }

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void Update() override;

    Engine::Injected<IMyRoomInfoProvider> _myRoomInfoProvider;
    Engine::Ref<InteractionTrigger> _interactionTrigger;
    /// Shown on the own character only.
    Engine::Ref<Engine::Node> _marker;
    Engine::Ref<GatheringItem> _currentItem;
};

}  // namespace Code::Battle

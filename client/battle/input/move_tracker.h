#pragma once

#include "client/battle/character/character_component.h"

namespace Code::Battle {

class IQuestTracker;

/// Turns the distance walked into whole units of the walking quest.
class MoveTracker final : public CharacterComponent {
public:
    static void Describe(Engine::Schema<MoveTracker>& schema);

    CharacterComponentType Type() const override { return CharacterComponentType::MoveTracker; }

private:
    void OnActivate() override { _lastPosition = GetNode().Position(); }
    void Update() override;

    Engine::Injected<IQuestTracker> _questTracker;
    Engine::Vector3 _lastPosition{0};
    float _uncountedDistance = 0;
};

}  // namespace Code::Battle

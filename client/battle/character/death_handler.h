/*
 * Turns a character's death into a data event: the character finds this component by its kind and
 * calls `Die`, which invokes the event.
 */
#pragma once

#include "client/battle/character/character_component.h"
#include "engine/data/data_event.h"

namespace Code::Battle {

// Not derived from `ICharacterComponent`, so a caller that holds a component has to reach it by
// `dynamic_cast`.
class ICharacterDeathHandler {
public:
    virtual ~ICharacterDeathHandler() = default;
    virtual void Die() = 0;
};

/// Tells the template that its character has died.
class DeathHandler final : public CharacterComponent, public ICharacterDeathHandler {
public:
    static void Describe(Engine::Schema<DeathHandler>& schema) {
        schema.Inherit<CharacterComponent>().Field("_onDeathEvent", &DeathHandler::_onDeathEvent);
    }

    CharacterComponentType Type() const override { return CharacterComponentType::DeathHandler; }
    void Die() override { _onDeathEvent.Invoke(); }

private:
    Engine::DataEvent<> _onDeathEvent;
};

}  // namespace Code::Battle

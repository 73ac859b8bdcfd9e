/*
 * Holds the tuning values of a charging driver and what it remembers between frames: its target,
 * two time stamps, the ignored rams and the last charge state. The time values are compared with
 * the engine clock.
 */
#pragma once

#include <map>

#include "client/battle/attack/attack_request.h"
#include "client/battle/npc/npc_driver.h"
#include "engine/data/data_event.h"

namespace Code::Battle {

class ICharacterManager;

/// The dog: charges the nearest ram, and leaves it in peace for a while after the attack.
class ChargeAttacker final : public NpcDriver {
public:
    static constexpr float FOUND_DISTANCE = 15;
    // Between searches the target is kept even if it moves beyond FOUND_DISTANCE.
    static constexpr float TARGET_UPDATE_DELAY = 1;
    static constexpr float ATTACK_DISTANCE = 2;
    // Longer than ATTACK_COOL_DOWN: after a request at 10 the dog may chase another ram from 12,
    // but asks for the next attack at 15 at the earliest.
    static constexpr float ATTACK_EVENT_DELAY = 5;
    static constexpr float ATTACK_COOL_DOWN = 2;
    static constexpr float IGNORE_TARGET_DURATION = 5;

    static void Describe(Engine::Schema<ChargeAttacker>& schema);

    CharacterComponentType Type() const override { return CharacterComponentType::ChargeAttacker; }

private:
    void OnDeactivate() override;
    void Drive() override;

    void RefreshTarget(float now);
    ISTarget* FindNearestRam() const;
    void TryAttack(float now);
    void SetCharging(bool isCharge);

    Engine::Injected<ICharacterManager> _characterManager;
    Engine::Injected<Network::IRoomApi> _roomApi;
    Engine::DataEvent<> _onStartCharge;
    Engine::DataEvent<> _onFinishCharge;

    /// Until when, by character index.
    std::map<int, float> _ignoreCharacters;
    // Null during the cool-down and when the last search found no ram.
    Engine::Ref<ISTarget> _target;
    float _lastTargetUpdateTime = kLongAgo;
    float _lastAttackEventTime = kLongAgo;
    bool _isCharge = false;
};

}  // namespace Code::Battle

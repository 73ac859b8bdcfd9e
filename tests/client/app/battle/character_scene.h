#pragma once

#include <gtest/gtest.h>

#include "client/battle/npc/s_target_component.h"
#include "engine/animation/animator.h"
#include "tests/client/app/battle_harness.h"

namespace Testing {

/// A battle on an empty map, for tests that place the few characters they are about. It must log no error.
class CharacterScene : public testing::Test, public BattleHarness {
protected:
    using Kind = Code::Battle::CharacterComponentType;

    void SetUp() override { ClearMap(); }
    void TearDown() override { EXPECT_EQ(BattleErrors(), Texts{}); }

    void Begin() { StartSingleBattle(kStageWithEveryKind); }
    Shared::Data::Characters::Character& Catalogue(int characterId) { return Storage().Characters.At(characterId); }
    /// Places a character of a kind that, from now on, doesn't walk.
    void PlaceStanding(int characterId, Vector3 position) {
        Catalogue(characterId).MoveSpeed = 0;
        PlaceCharacter(characterId, position);
    }

    static Code::Battle::STargetComponent& StateOf(const Character& character) {
        return Code::Battle::STargetComponent::Of(character);
    }
    static std::string_view AnimationOf(const Character& character) {
        return character.GetNode().GetComponentInChildren<Engine::Animator>()->StateName();
    }
    [[nodiscard]] bool StepUntilAttacks(const Character& attacker, const Character& target) {
        return StepUntil([&] { return StateOf(target).OwnerCharacterIndex() == attacker.CharacterIndex(); });
    }
};

}  // namespace Testing

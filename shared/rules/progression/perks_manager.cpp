/*
 * Checks a character's claim of a perk and turns the perk into a change of that character's
 * health, damage or loot boxes. A claim looks up the perk and the character, compares the claims
 * already held with the level that the experience gives, records the new one and then applies it.
 * The changes go through the character repository, and the claim lists here are what limits later
 * claims.
 */
#include "shared/rules/progression/perks_manager.h"

#include <fmt/core.h>

#include "base/numeric.h"

namespace Shared::Gameplay {

using namespace Data;

namespace {

float RequireValue(const std::optional<float>& value, std::string_view name, const Perk& perk) {
    if (!value) throw Base::MissingValueError(fmt::format("{} is not set for perk {}", name, perk.Id));
    return *value;
}

}  // namespace

void PerksManager::AddPerk(int characterIndex, int perkId) {
    const auto perk = _catalogue.Storage()->Perks[perkId];
    if (!perk) throw Base::KeyNotFoundError(fmt::format("No perk {} in storage", perkId));
    const CharacterPtr character = RequireCharacter(_characters, characterIndex);

    // The level is worked out from the experience at the time of the claim, so experience added
    // just before counts.
    const int level = _catalogue.GetLevel(character->Experience());
    std::vector<int>& claimed = _perks[characterIndex];
    // At level 2, the third claim finds two held and passes, while the fourth finds three and
    // fails. A refusal here or above leaves the list of claims as it was.
    if (level < std::ssize(claimed))
        throw Base::InvalidOperationError(fmt::format("Perks count is greater than allowed ({})", level));
    // It counts as claimed even if its values turn out to be missing.
    claimed.push_back(perkId);
    Apply(*perk, *character);
}

void PerksManager::Apply(const Perk& perk, const LiveCharacterData& character) {
    const int index = character.CharacterIndex();
    switch (perk.Type) {
        case PerkType::Health: {
            const float health =
                static_cast<float>(character.CurrentHealth()) + RequireValue(perk.Value1, "Value1", perk);
            // The fraction is dropped once, after the sum: 100 health and a value of 12.5 give
            // 112.
            return _characters.SetCharacterHealth(index, Base::Truncate(health));
        }
        case PerkType::Skeletons: {
            const int skeletons = Base::Truncate(RequireValue(perk.Value1, "Value1", perk));
            return _characters.UpdateSkeletonsCountAndDamage(index, 1,
                                                             _catalogue.SkeletonBonus(character.BaseDamage, skeletons));
        }
        case PerkType::LootBoxes:
            // The value isn't used, but a perk that lacks it fails here, before any loot box is
            // added.
            RequireValue(perk.Value1, "Value1", perk);
            return _characters.AddLootBox(index, Base::Truncate(RequireValue(perk.Value2, "Value2", perk)));
        // The clients apply these.
        case PerkType::Speed:
        case PerkType::PickupTime:
        case PerkType::AttackSpeed:
            return;
    }
    // Each case above returns, so only a type outside the listed ones gets here, with its claim
    // already recorded.
    throw Base::ArgumentOutOfRangeError(fmt::format("Perk {} is of an unknown type", perk.Id));
}

}  // namespace Shared::Gameplay

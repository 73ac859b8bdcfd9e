#pragma once

#include <unordered_map>
#include <vector>

#include "shared/rules/room/catalogue.h"
#include "shared/rules/state/live_character_repository.h"

namespace Shared::Gameplay {

/// The bonuses that characters claim as they gain levels.
class IPerksManager {
public:
    virtual ~IPerksManager() = default;

    /// A character of level L may hold L + 1 perks. Raises an error that says why a claim fails.
    virtual void AddPerk(int characterIndex, int perkId) = 0;
};

class PerksManager final : public IPerksManager {
public:
    PerksManager(ILiveCharacterRepository& characters, const Catalogue& catalogue)
        : _characters(characters), _catalogue(catalogue) {}

    void AddPerk(int characterIndex, int perkId) override;

private:
    void Apply(const Data::Perk& perk, const Data::LiveCharacterData& character);

    ILiveCharacterRepository& _characters;
    const Catalogue& _catalogue;
    /// Claimed perk ids by character index.
    std::unordered_map<int, std::vector<int>> _perks;
};

}  // namespace Shared::Gameplay

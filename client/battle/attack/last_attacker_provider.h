/*
 * Keeps one attacker index per victim in a map, written by FixDamage and read by
 * TryGetLastAttackerIndex.
 */
#pragma once

#include <optional>
#include <unordered_map>

namespace Code::Battle {

class ILastAttackerProvider {
public:
    virtual ~ILastAttackerProvider() = default;

    virtual void FixDamage(int initiatorCharacterIndex, int targetCharacterIndex) = 0;
    virtual std::optional<int> TryGetLastAttackerIndex(int characterIndex) const = 0;
};

/// Remembers who hurt each character last.
class LastAttackerProvider final : public ILastAttackerProvider {
public:
    void FixDamage(int initiatorCharacterIndex, int targetCharacterIndex) override {
        // A later hit replaces the earlier one: after (3, 7) and (5, 7), the answer for 7 is 5,
        // and for 3 it is empty. Entries are not removed, so the index may belong to a character
        // that has left.
        _lastAttackers[targetCharacterIndex] = initiatorCharacterIndex;
    }

    std::optional<int> TryGetLastAttackerIndex(int characterIndex) const override {
        const auto found = _lastAttackers.find(characterIndex);
        return found == _lastAttackers.end() ? std::nullopt : std::optional(found->second);
    }

private:
    std::unordered_map<int, int> _lastAttackers;
};

}  // namespace Code::Battle

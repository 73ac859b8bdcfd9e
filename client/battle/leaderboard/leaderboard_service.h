#pragma once

#include <cstddef>
#include <vector>

#include "base/ordered_map.h"
#include "engine/container/injected.h"

namespace Code::Battle {

class ICharacterManager;
class IRepositoryContainer;

/// Ranks the players' characters by their experience.
class ILeaderboardService {
public:
    virtual ~ILeaderboardService() = default;

    virtual void UpdateAll() = 0;
    /// Ignores a character that is not a player's ram.
    virtual void UpdateScore(int characterIndex) = 0;
    virtual void RemoveScore(int characterIndex) = 0;
    /// -1, with an error line, for a character that is not ranked.
    virtual int GetScore(int characterIndex) const = 0;
    /// Experience by character index, the highest first.
    virtual Base::OrderedMap<int, int> GetLeaderboard() const = 0;
    /// From 1; -1 for a character that is not ranked.
    virtual int GetPlace(int characterIndex) const = 0;
};

/// Ties go by slot: the order of arrival, except that a newcomer takes the slot that was vacated last.
class LeaderboardService final : public ILeaderboardService {
public:
    static void Describe(Engine::Schema<LeaderboardService>& schema);

    void UpdateAll() override;
    void UpdateScore(int characterIndex) override;
    void RemoveScore(int characterIndex) override;
    int GetScore(int characterIndex) const override;
    Base::OrderedMap<int, int> GetLeaderboard() const override;
    int GetPlace(int characterIndex) const override;

private:
    struct Entry {
        int Experience = 0;
        std::size_t Slot = 0;

        bool IsAheadOf(const Entry& other) const {
            return Experience != other.Experience ? Experience > other.Experience : Slot < other.Slot;
        }
    };

    void SetScore(int characterIndex, int experience);

    Engine::Injected<IRepositoryContainer> _repositoryContainer;
    Engine::Injected<ICharacterManager> _characterManager;
    Base::OrderedMap<int, Entry> _entries;
    std::vector<std::size_t> _vacatedSlots;
};

}  // namespace Code::Battle

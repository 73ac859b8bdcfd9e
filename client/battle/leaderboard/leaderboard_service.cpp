/*
 * Keeps one entry per ranked character, with its experience and a slot that settles ties.
 * UpdateAll and UpdateScore read the live character records and both write through SetScore. The
 * ranking itself isn't stored: GetLeaderboard and GetPlace work it out from the entries with the
 * same comparison, so they agree on the order.
 */
#include "client/battle/leaderboard/leaderboard_service.h"

#include <algorithm>

#include "client/battle/character/character.h"
#include "client/battle/repositories/repository_container.h"
#include "client/battle/spawning/character_manager.h"
#include "engine/engine.h"

namespace Code::Battle {

void LeaderboardService::Describe(Engine::Schema<LeaderboardService>& schema) {
    schema.Inject(&LeaderboardService::_repositoryContainer, &LeaderboardService::_characterManager);
}

// Adds and refreshes entries but drops none; that is left to RemoveScore. If something throws
// halfway, the scores set so far stay.
void LeaderboardService::UpdateAll() try {
    for (const auto& player : _repositoryContainer->PlayerRepository().GetAll()) {
        const Character* character = _characterManager->TryGetCharacterByPlayerIndex(player.Index);
        if (!character) continue;

        const int index = character->CharacterIndex();
        if (const auto record = _repositoryContainer->LiveCharacterRepository().Get(index)) {
            SetScore(index, record->Experience);
        } else {
            Base::Log::Error("[LeaderboardService] Not found character with index {}", index);
        }
    }
} catch (const std::exception& error) {
    Base::Log::Error("{}", error.what());
    throw;
}

void LeaderboardService::UpdateScore(int characterIndex) {
    const auto record = _repositoryContainer->LiveCharacterRepository().Get(characterIndex);
    if (record && record->PlayerIndex && record->Type == Shared::Data::CharacterType::Raw) {
        SetScore(characterIndex, record->Experience);
    }
}

void LeaderboardService::SetScore(int characterIndex, int experience) {
    if (Entry* entry = _entries.Find(characterIndex)) {
        // The slot is left alone, so a change of experience doesn't cost a character its place in
        // later ties.
        entry->Experience = experience;
    } else if (_vacatedSlots.empty()) {
        // With no slot vacated, those in use are exactly 0 to size - 1, which makes the size the
        // next free one.
        _entries.Add(characterIndex, {experience, _entries.size()});
    } else {
        _entries.Add(characterIndex, {experience, _vacatedSlots.back()});
        _vacatedSlots.pop_back();
    }
}

void LeaderboardService::RemoveScore(int characterIndex) {
    // Noted only when there is an entry, so removing a character twice can't hand one slot to two
    // newcomers.
    if (const Entry* entry = _entries.Find(characterIndex)) _vacatedSlots.push_back(entry->Slot);
    _entries.Remove(characterIndex);
}

int LeaderboardService::GetScore(int characterIndex) const {
    if (const Entry* entry = _entries.Find(characterIndex)) return entry->Experience;
    Base::Log::Error("[LeaderboardService] Not found score for character with index {}", characterIndex);
    return -1;
}

Base::OrderedMap<int, int> LeaderboardService::GetLeaderboard() const {
    std::vector<std::pair<int, Entry>> ranked(_entries.begin(), _entries.end());
    // No two entries share a slot, so the order is fully determined even though the sort isn't
    // stable.
    std::ranges::sort(ranked, [](const auto& a, const auto& b) { return a.second.IsAheadOf(b.second); });

    Base::OrderedMap<int, int> leaderboard;
    for (const auto& [characterIndex, entry] : ranked) leaderboard.Add(characterIndex, entry.Experience);
    return leaderboard;
}

int LeaderboardService::GetPlace(int characterIndex) const {
    const Entry* entry = _entries.Find(characterIndex);
    if (!entry) return -1;
    const auto isAhead = [entry](const auto& other) { return other.second.IsAheadOf(*entry); };
    // Experiences of 50, 30 and 30 give places 1, 2 and 3, the lower slot coming first in the tie.
    return 1 + static_cast<int>(std::ranges::count_if(_entries, isAhead));
}

}  // namespace Code::Battle

/*
 * Holds three plain values about the own character for other battle services to write and read.
 * Nothing here resets them between rounds, so a value stands until a caller replaces it.
 */
#pragma once

#include <optional>

#include "shared/model/battle/state_records.h"

namespace Code::Battle {

/// The facts of the own character's last death, and its kills since.
class IGameStatsProvider {
public:
    virtual ~IGameStatsProvider() = default;

    virtual std::optional<int> MyLastKillerCharacterIndex() const = 0;
    virtual void SetMyLastKillerCharacterIndex(std::optional<int> characterIndex) = 0;
    virtual Shared::Data::DeadReason MyDeadReason() const = 0;
    virtual void SetMyDeadReason(Shared::Data::DeadReason reason) = 0;
    virtual int PlayerKillCount() const = 0;
    // Replaces the count rather than adding to it, so a caller that counts one more kill passes
    // the old count plus one.
    virtual void SetPlayerKillCount(int count) = 0;
};

class GameStatsProvider final : public IGameStatsProvider {
public:
    std::optional<int> MyLastKillerCharacterIndex() const override { return _myLastKiller; }
    void SetMyLastKillerCharacterIndex(std::optional<int> characterIndex) override { _myLastKiller = characterIndex; }
    Shared::Data::DeadReason MyDeadReason() const override { return _myDeadReason; }
    void SetMyDeadReason(Shared::Data::DeadReason reason) override { _myDeadReason = reason; }
    int PlayerKillCount() const override { return _playerKillCount; }
    void SetPlayerKillCount(int count) override { _playerKillCount = count; }

private:
    // Empty until a killer is set, and it can be emptied again by passing no index.
    std::optional<int> _myLastKiller;
    Shared::Data::DeadReason _myDeadReason{};
    int _playerKillCount = 0;
};

}  // namespace Code::Battle

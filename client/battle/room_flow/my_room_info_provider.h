#pragma once

#include <optional>

#include "client/battle/repositories/synced_repository.h"
#include "engine/container/injected.h"

namespace Code::Network {
class IClientPlayerStorage;
}

namespace Code::Battle {

/// Finds the own player and the own character among the room's records.
class IMyRoomInfoProvider {
public:
    virtual ~IMyRoomInfoProvider() = default;

    virtual bool CharacterIsAlive() const = 0;
    virtual void SetCharacterIsAlive(bool alive) = 0;
    /// Absent until the own player's record has arrived.
    virtual std::optional<int> MyPlayerIndex() const = 0;
    /// Absent while the own character isn't alive.
    virtual std::optional<int> MyCharacterIndex() const = 0;
};

class MyRoomInfoProvider final : public IMyRoomInfoProvider {
public:
    static void Describe(Engine::Schema<MyRoomInfoProvider>& schema);

    bool CharacterIsAlive() const override { return _characterIsAlive; }
    void SetCharacterIsAlive(bool alive) override;
    std::optional<int> MyPlayerIndex() const override;
    std::optional<int> MyCharacterIndex() const override;

private:
    Engine::Injected<Network::IClientPlayerStorage> _playerStorage;
    Engine::Injected<IPlayerRepository> _playerRepo;
    Engine::Injected<ILiveCharacterRepository> _liveCharacterRepository;
    Engine::Injected<IDeadCharacterRepository> _deadCharacterRepository;
    mutable std::optional<int> _myPlayerIndex;
    mutable std::optional<int> _myCharacterIndex;
    bool _characterIsAlive = false;
};

/// The index of a player's first character that isn't known to be dead.
std::optional<int> FindLivingCharacter(std::optional<int> playerIndex, const ILiveCharacterRepository& live,
                                       const IDeadCharacterRepository& dead);

}  // namespace Code::Battle

#pragma once

#include <mutex>

#include "shared/model/profile/player_storage.h"

namespace Shared::Data {

/// The next free ids of the local player's inventory. An id is not reserved: it is free until its record is added.
class IIdProvider {
public:
    virtual ~IIdProvider() = default;

    virtual int GetNextWalletItemId() = 0;
    virtual int GetNexLootBoxItemId() = 0;
    virtual int GetNextCharacterId() = 0;
};

class IdProvider final : public IIdProvider {
public:
    explicit IdProvider(IPlayerStorage& playerStorage) : _playerStorage(playerStorage) {}

    int GetNextWalletItemId() override;
    int GetNexLootBoxItemId() override;
    int GetNextCharacterId() override;

private:
    template <class T>
    int NextIdIn(Velmor::EntityDictionary<T> Player::* collection);

    IPlayerStorage& _playerStorage;
    std::mutex _mutex;
};

}  // namespace Shared::Data

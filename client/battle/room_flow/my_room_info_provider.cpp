/*
 * Answers which player and which character are the client's own, by searching the synced
 * repositories and caching what it finds. The player is matched by the profile's `StringId`, and
 * its index then leads to the character. Whether the character is alive is not worked out here:
 * `SetCharacterIsAlive` must say so before a character is looked for.
 */
#include "client/battle/room_flow/my_room_info_provider.h"

#include "client/network/backend/player_storage.h"
#include "engine/container/container.h"
#include "shared/model/profile/player.h"

namespace Code::Battle {

void MyRoomInfoProvider::Describe(Engine::Schema<MyRoomInfoProvider>& schema) {
    schema.Inject(&MyRoomInfoProvider::_playerStorage, &MyRoomInfoProvider::_playerRepo,
                  &MyRoomInfoProvider::_liveCharacterRepository, &MyRoomInfoProvider::_deadCharacterRepository);
}

void MyRoomInfoProvider::SetCharacterIsAlive(bool alive) {
    _characterIsAlive = alive;
    // A character has its own index, so the one that died must be forgotten before the next life
    // is searched for. Passing true leaves a cached index in place.
    if (!alive) _myCharacterIndex.reset();
}

std::optional<int> MyRoomInfoProvider::MyPlayerIndex() const {
    // Only a found index is cached. While the profile or the player's record is absent, each call
    // searches again.
    if (_myPlayerIndex) return _myPlayerIndex;
    const auto profile = _playerStorage->Get();
    if (!profile) return std::nullopt;
    for (const auto& player : _playerRepo->GetAll()) {
        if (player.StringId == profile->StringId) return _myPlayerIndex = player.Index;
    }
    return std::nullopt;
}

std::optional<int> MyRoomInfoProvider::MyCharacterIndex() const {
    if (_characterIsAlive && !_myCharacterIndex) {
        _myCharacterIndex = FindLivingCharacter(MyPlayerIndex(), *_liveCharacterRepository, *_deadCharacterRepository);
    }
    return _myCharacterIndex;
}

std::optional<int> FindLivingCharacter(std::optional<int> playerIndex, const ILiveCharacterRepository& live,
                                       const IDeadCharacterRepository& dead) {
    if (!playerIndex) return std::nullopt;
    for (const auto& character : live.GetAll()) {
        // A live record may still be held when the death is already known, so both repositories
        // are asked. Without that, the search could settle on the dead character instead of the
        // player's next one.
        if (character.PlayerIndex == playerIndex && !dead.ContainsIndex(character.Index)) return character.Index;
    }
    return std::nullopt;
}

}  // namespace Code::Battle

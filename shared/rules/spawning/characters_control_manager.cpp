/*
 * Finds a driver for each animal that lacks one. An interval task collects the human players able
 * to drive, walks the characters and assigns those without a player or an able driver to a
 * randomly drawn one. Stop removes the task by the handle that Start stored.
 */
#include "shared/rules/spawning/characters_control_manager.h"

#include "shared/model/random/random.h"

namespace Shared::Gameplay {

using namespace Data;

namespace {

bool CanDrive(const PlayerPtr& player) {
    return player && player->Status() != ClientStatus::New && player->Status() != ClientStatus::Dead;
}

}  // namespace

void CharactersControlManager::Start() {
    _task = _taskScheduler.ScheduleOnInterval([this] { Tick(); }, 0, 1000, /*shortLiving=*/false);
}

void CharactersControlManager::Stop() {
    _taskScheduler.Remove(_task);
}

void CharactersControlManager::Tick() {
    std::vector<PlayerPtr> drivers = _players.GetAllHumanPlayers();
    std::erase_if(drivers, std::not_fn(CanDrive));
    if (drivers.empty()) return;

    for (const CharacterPtr& character : _characters.GetCharacters()) {
        if (!NeedsOwner(*character)) continue;
        ListExtensions::Shuffle(drivers);
        _characters.SetCharacterOwningPlayerIndex(character->CharacterIndex(), drivers.front()->PlayerIndex());
    }
}

bool CharactersControlManager::NeedsOwner(const LiveCharacterData& character) const {
    const std::optional<int> owner = character.OwningPlayerIndex();
    // An owner who has died or left fails CanDrive, the latter through a null lookup, so the
    // animal is handed on at the next tick.
    return !character.PlayerIndex() && !(owner && CanDrive(_players.GetPlayer(*owner)));
}

}  // namespace Shared::Gameplay

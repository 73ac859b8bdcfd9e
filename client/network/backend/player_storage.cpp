/*
 * Keeps one player in memory, with a JSON copy in the settings store. `Get` reads the copy only
 * while none is held, and `Set` changes memory alone until `Save` writes it out.
 */
#include "client/network/backend/player_storage.h"

#include "base/log.h"
#include "platform/settings/settings_store.h"
#include "shared/model/json/model_json.h"

namespace Code::Network {

using namespace Shared::Data;

std::shared_ptr<Player> PlayerStorage::Get() {
    if (_player || !_settings.HasKey(MyPlayerKey)) return _player;

    const std::string text = _settings.GetString(MyPlayerKey);
    try {
        _player = std::make_shared<Player>(PlayerJson::Read(text));
    } catch (const Base::FormatError& error) {
        Base::Log::Error("[PlayerStorage] The stored player can't be read and was set aside: {}", error.what());
        // Set aside before the key is deleted. The next `Get` then finds no key and returns null
        // instead of failing on the same text.
        _settings.SetString(UnreadablePlayerKey, text);
        _settings.DeleteKey(MyPlayerKey);
    }
    return _player;
}

Base::Task<> PlayerStorage::Save() {
    if (!_player) throw Base::MissingValueError("Player is null");
    _settings.SetString(MyPlayerKey, PlayerJson::Write(*_player));
    _settings.Save();
    co_return;
}

}  // namespace Code::Network

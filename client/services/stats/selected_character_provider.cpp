/*
 * Remembers the chosen character in the settings store, while the stage family is held in memory
 * only.
 */
#include "client/services/stats/selected_character_provider.h"

#include "engine/engine.h"
#include "platform/settings/settings_store.h"

namespace Code::Services {
namespace {

constexpr std::string_view kSelectedCharacterKey = "selected_character_id";
// Used when the store holds no choice yet, as on a first run.
constexpr int kDefaultCharacterId = 1;

}  // namespace

void SelectedCharacterProvider::Describe(Engine::Schema<SelectedCharacterProvider>& schema) {
    schema.Inject(&SelectedCharacterProvider::_store);
}

Base::Task<bool> SelectedCharacterProvider::Initialize() {
    // Until this has run, the id is 0, which is not the default character.
    _selectedCharacterId = _store->GetInt(kSelectedCharacterKey, kDefaultCharacterId);
    _stageType = Services::StageType::Raw;
    co_return true;
}

void SelectedCharacterProvider::SelectCharacter(int characterId, std::string_view /*source*/) {
    // Choosing the same character again writes nothing.
    if (characterId == _selectedCharacterId) return;
    _selectedCharacterId = characterId;
    _store->SetInt(kSelectedCharacterKey, characterId);
}

}  // namespace Code::Services

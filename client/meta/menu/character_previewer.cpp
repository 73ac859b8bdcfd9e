/*
 * Turns a configured list of character ids and templates into a map, then shows one model at a
 * time from it. A model is made the first time its character is chosen and kept in a second map,
 * so later choices only switch nodes on and off. The first map has to be filled, on creation,
 * before a character is chosen.
 */
#include "client/meta/menu/character_previewer.h"

#include "engine/engine.h"

namespace Code::Meta {

void CharacterPreviewConfiguration::PreviewInfo::Describe(Engine::Schema<PreviewInfo>& schema) {
    schema.Field("characterId", &PreviewInfo::CharacterId).Field("preview", &PreviewInfo::Preview);
}

void CharacterPreviewConfiguration::Describe(Engine::Schema<CharacterPreviewConfiguration>& schema) {
    schema.Field("_previewInfos", &CharacterPreviewConfiguration::_previewInfos);
}

ICharacterPreviewConfiguration::Previews CharacterPreviewConfiguration::GetInfos() const {
    Previews previews;
    for (const PreviewInfo& info : _previewInfos) previews.Add(info.CharacterId, info.Preview);
    return previews;
}

void CharacterPreviewer::Describe(Engine::Schema<CharacterPreviewer>& schema) {
    schema.Inject(&CharacterPreviewer::_characterPreviewConfiguration);
}

void CharacterPreviewer::SetCharacter(int characterId) {
    if (!_cashedPreview.Find(characterId)) {
        const auto* original = _previewsByCharacterId.Find(characterId);
        if (!original) {
            Base::Log::Error("[{}] No preview template for character with id '{}'", GetType().Name, characterId);
            return;
        }
        const Engine::Vector3 zero(0);
        _cashedPreview.Add(characterId, GetWorld().Instantiate(**original, &GetNode(), zero, Engine::FromEuler(zero)));
    }

    // Hiding comes before showing because both may be the same node: choosing the shown character
    // again must leave it active.
    if (_activePreview) _activePreview->SetActive(false);
    _activePreview = _cashedPreview.At(characterId);
    _activePreview->SetActive(true);
}

}  // namespace Code::Meta

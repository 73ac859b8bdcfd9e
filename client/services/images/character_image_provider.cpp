/*
 * Looks up portraits by character id in a map that `Initialize` builds from the list
 * `_imageInfos`. The `TryGet...` methods report an unknown id as no value. The `Get...` methods
 * hand that result to `OrLogMissing`, which turns it into an error line and an empty sprite. Until
 * `Initialize` has run, every id is unknown.
 */
#include "client/services/images/character_image_provider.h"

#include "engine/engine.h"

namespace Code::Services {
namespace {

// Tests for a record, not for a picture: a known id whose sprite was left empty gives that empty
// sprite without an error line.
Engine::Sprite OrLogMissing(const std::optional<Engine::Sprite>& image, std::string_view size, int characterId) {
    if (image) return *image;
    Base::Log::Error("[CharacterImageProvider] Not found character {} icon with id '{}'!", size, characterId);
    return {};
}

}  // namespace

void CharacterImageProvider::CharacterImageInfo::Describe(Engine::Schema<CharacterImageInfo>& schema) {
    schema.Field("characterId", &CharacterImageInfo::CharacterId)
        .Field("small", &CharacterImageInfo::Small)
        .Field("large", &CharacterImageInfo::Large);
}

void CharacterImageProvider::Describe(Engine::Schema<CharacterImageProvider>& schema) {
    schema.Field("_imageInfos", &CharacterImageProvider::_imageInfos);
}

Base::Task<bool> CharacterImageProvider::Initialize() {
    // Records with the ids 7, 8, 7 leave two entries, and 7 has the sprites of the third record.
    for (const CharacterImageInfo& info : _imageInfos) _imagesByCharacterId.Set(info.CharacterId, info);
    return Base::Completed(true);
}

std::optional<Engine::Sprite> CharacterImageProvider::TryGetSmall(int characterId) const {
    const CharacterImageInfo* images = _imagesByCharacterId.Find(characterId);
    return images ? std::optional(images->Small) : std::nullopt;
}

std::optional<Engine::Sprite> CharacterImageProvider::TryGetLarge(int characterId) const {
    const CharacterImageInfo* images = _imagesByCharacterId.Find(characterId);
    return images ? std::optional(images->Large) : std::nullopt;
}

Engine::Sprite CharacterImageProvider::GetSmall(int characterId) const {
    return OrLogMissing(TryGetSmall(characterId), "small", characterId);
}

Engine::Sprite CharacterImageProvider::GetLarge(int characterId) const {
    return OrLogMissing(TryGetLarge(characterId), "large", characterId);
}

}  // namespace Code::Services

/*
 * Loads SVG pictures by name from the asset store and puts a default in place of what can't be
 * loaded. For `SpriteManager`, `TryGetSprite` finds the category's folder and builds the path, and
 * `GetSpriteAsync` swaps an empty result for the default sprite. `GetLevelSpriteAsync` does the
 * same for a map id, with the caller's default. Both load within the call and return a finished
 * task.
 */
#include "client/services/images/sprite_manager.h"

#include <algorithm>

#include "engine/engine.h"

namespace Code::Services {
namespace {

/// Empty when the file is missing or is no picture. There is nothing to wait for: pictures are rasterised when drawn.
Engine::Sprite TryLoadSprite(Engine::AssetStore& assets, const std::string& resource) {
    try {
        return Engine::Sprite::Load(assets, resource + ".svg");
    } catch (const Base::Error&) {
        // The error's own text is dropped here; the callers see the empty sprite and log the name
        // they asked for. Exceptions of other types pass through.
        return {};
    }
}

}  // namespace

void SpriteManager::CategoryPath::Describe(Engine::Schema<CategoryPath>& schema) {
    schema.Field("category", &CategoryPath::Category).Field("path", &CategoryPath::Path);
}

void SpriteManager::Describe(Engine::Schema<SpriteManager>& schema) {
    schema.Field("_pathsByCategory", &SpriteManager::_pathsByCategory)
        .Field("_defaultSprite", &SpriteManager::_defaultSprite);
}

Base::Task<Engine::Sprite> SpriteManager::GetSpriteAsync(SpriteCategory category, const std::string& spriteName) {
    const Engine::Sprite sprite = TryGetSprite(category, spriteName);
    return Base::Completed(sprite ? sprite : _defaultSprite);
}

Engine::Sprite SpriteManager::TryGetSprite(SpriteCategory category, const std::string& spriteName) const {
    const std::string_view categoryName = Base::EnumName(category);
    if (spriteName.empty()) {
        Base::Log::Error("[SpriteManager] Can't load sprite with empty name! Category: {}", categoryName);
        return {};
    }
    // If a category is listed twice, its first entry is used.
    const auto folder = std::ranges::find(_pathsByCategory, category, &CategoryPath::Category);
    if (folder == _pathsByCategory.end()) {
        Base::Log::Error("[SpriteManager] Source path for category '{}' not found!", categoryName);
        return {};
    }
    // The folder `icons/loot` and the name `axe` give `icons/loot/axe.svg`, so a configured path
    // needs no slash at its end.
    Engine::Sprite sprite = TryLoadSprite(GetWorld().Assets(), folder->Path + "/" + spriteName);
    if (!sprite) Base::Log::Error("Loading sprite '{}' of category '{}' failed!", spriteName, categoryName);
    return sprite;
}

void AssetsManager::Describe(Engine::Schema<AssetsManager>& schema) {
    schema.Field("BloodSprite", &AssetsManager::_bloodSprite);
}

Base::Task<Engine::Sprite> AsyncSpriteLoader::GetLevelSpriteAsync(Engine::AssetStore& assets, int mapId,
                                                                  Engine::Sprite defaultSprite) {
    // Map 12 is looked for at `LevelSprites/12.svg`.
    const Engine::Sprite sprite = TryLoadSprite(assets, fmt::format("LevelSprites/{}", mapId));
    if (!sprite) Base::Log::Error("Loading sprite '{}' failed!", mapId);
    return Base::Completed(sprite ? sprite : std::move(defaultSprite));
}

}  // namespace Code::Services

#pragma once

#include <string>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace Code::Services {

enum class SpriteCategory { EquipmentInSlotIcon, EquipmentLootIcon, Character, DeadCharacter, ActiveExplosive };

/// Loads pictures by name, from a folder for each category.
class ISpriteManager {
public:
    virtual ~ISpriteManager() = default;

    /// The name has no extension. What can't be loaded is logged, and gives the default sprite.
    virtual Base::Task<Engine::Sprite> GetSpriteAsync(SpriteCategory category, const std::string& spriteName) = 0;
};

class SpriteManager final : public Engine::Component, public ISpriteManager {
public:
    struct CategoryPath {
        SpriteCategory Category = SpriteCategory::EquipmentInSlotIcon;
        std::string Path;

        static void Describe(Engine::Schema<CategoryPath>& schema);
    };

    static void Describe(Engine::Schema<SpriteManager>& schema);

    Base::Task<Engine::Sprite> GetSpriteAsync(SpriteCategory category, const std::string& spriteName) override;

private:
    Engine::Sprite TryGetSprite(SpriteCategory category, const std::string& spriteName) const;

    std::vector<CategoryPath> _pathsByCategory;
    Engine::Sprite _defaultSprite;
};

/// Pictures that the whole client shares.
class IAssetsManager {
public:
    virtual ~IAssetsManager() = default;

    virtual Engine::Sprite Blood() const = 0;
};

class AssetsManager final : public Engine::Component, public IAssetsManager {
public:
    static void Describe(Engine::Schema<AssetsManager>& schema);

    Engine::Sprite Blood() const override { return _bloodSprite; }

private:
    Engine::Sprite _bloodSprite;
};

namespace AsyncSpriteLoader {

/// A map's picture; `defaultSprite`, with an error line, when it has none.
Base::Task<Engine::Sprite> GetLevelSpriteAsync(Engine::AssetStore& assets, int mapId, Engine::Sprite defaultSprite);

}  // namespace AsyncSpriteLoader

}  // namespace Code::Services

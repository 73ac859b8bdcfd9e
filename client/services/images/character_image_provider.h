#pragma once

#include <optional>
#include <vector>

#include "base/ordered_map.h"
#include "client/services/lifecycle/initializable.h"
#include "engine/container/injected.h"
#include "engine/graphics/sprite.h"

namespace Code::Services {

/// Portraits by character id, from `Initialize` on. For an unknown id, `Get...` logs and gives an empty sprite.
class ICharacterImageProvider : public IInitializable {
public:
    virtual std::optional<Engine::Sprite> TryGetSmall(int characterId) const = 0;
    virtual std::optional<Engine::Sprite> TryGetLarge(int characterId) const = 0;
    virtual Engine::Sprite GetSmall(int characterId) const = 0;
    virtual Engine::Sprite GetLarge(int characterId) const = 0;
};

class CharacterImageProvider final : public ICharacterImageProvider {
public:
    struct CharacterImageInfo {
        int CharacterId = 0;
        Engine::Sprite Small;
        Engine::Sprite Large;

        static void Describe(Engine::Schema<CharacterImageInfo>& schema);
    };

    static void Describe(Engine::Schema<CharacterImageProvider>& schema);

    /// May be repeated. Of a repeated id the later record holds.
    Base::Task<bool> Initialize() override;
    void Flush() override {}

    std::optional<Engine::Sprite> TryGetSmall(int characterId) const override;
    std::optional<Engine::Sprite> TryGetLarge(int characterId) const override;
    Engine::Sprite GetSmall(int characterId) const override;
    Engine::Sprite GetLarge(int characterId) const override;

private:
    std::vector<CharacterImageInfo> _imageInfos;
    Base::OrderedMap<int, CharacterImageInfo> _imagesByCharacterId;
};

}  // namespace Code::Services

#pragma once

#include <vector>

#include "base/ordered_map.h"
#include "engine/scene/component.h"

namespace Code::Meta {

class ICharacterPreviewConfiguration {
public:
    using Previews = Base::OrderedMap<int, Engine::Ref<Engine::Node>>;

    virtual ~ICharacterPreviewConfiguration() = default;

    /// Templates by character id. A repeated id raises `DuplicateKeyError`.
    virtual Previews GetInfos() const = 0;
};

class CharacterPreviewConfiguration final : public ICharacterPreviewConfiguration {
public:
    struct PreviewInfo {
        int CharacterId = 0;
        Engine::Ref<Engine::Node> Preview;

        static void Describe(Engine::Schema<PreviewInfo>& schema);
    };

    static void Describe(Engine::Schema<CharacterPreviewConfiguration>& schema);

    Previews GetInfos() const override;

private:
    std::vector<PreviewInfo> _previewInfos;
};

/// Shows one character's model at the world's origin.
class ICharacterPreviewer {
public:
    virtual ~ICharacterPreviewer() = default;

    /// A character without a model is logged, and the one before stays.
    virtual void SetCharacter(int characterId) = 0;
};

class CharacterPreviewer final : public Engine::Component, public ICharacterPreviewer {
public:
    static void Describe(Engine::Schema<CharacterPreviewer>& schema);

    void SetCharacter(int characterId) override;

private:
    void OnCreate() override { _previewsByCharacterId = _characterPreviewConfiguration->GetInfos(); }

    Engine::Injected<ICharacterPreviewConfiguration> _characterPreviewConfiguration;

    ICharacterPreviewConfiguration::Previews _previewsByCharacterId;
    ICharacterPreviewConfiguration::Previews _cashedPreview;
    Engine::Ref<Engine::Node> _activePreview;
};

}  // namespace Code::Meta

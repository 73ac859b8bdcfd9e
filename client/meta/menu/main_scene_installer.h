#pragma once

#include <memory>

#include "engine/scene/scene.h"

namespace Code::Meta {

class CharacterPreviewConfiguration;

/// Binds the main menu's services.
class MainSceneInstaller final : public Engine::Installer {
public:
    static void Describe(Engine::Schema<MainSceneInstaller>& schema);

    void InstallBindings(Engine::Container& container) override;

private:
    std::shared_ptr<CharacterPreviewConfiguration> _characterPreviewConfiguration;
};

/// The menu has nothing to do once its services are resolved.
class MainScenePostResolveAction final : public Engine::Component {
public:
    void PostResolveAction() {}
};

}  // namespace Code::Meta

/*
 * Declares the installer and the state it binds from. The fields fall into two groups:
 * configurations owned through shared_ptr, and engine objects reached through Ref. Describe names
 * them for the schema, which fills them, and InstallBindings then hands them to the container
 * through the two private helpers.
 */
#pragma once

#include <memory>

#include "engine/scene/scene.h"

namespace Code::Battle {
class ParticlesInvokerConfiguration;
}

namespace Code::Services {
// Forward declarations are enough here, since the class holds these types only behind shared_ptr
// and Ref. The .cpp includes the full definitions, which it needs to bind them to their
// interfaces.
class AdSdkInit;
class AnalyticsConfiguration;
class AssetsManager;
class AudioManagerConfiguration;
class BossConfiguration;
class CharacterImageProvider;
class CurrencyIconConfiguration;
class CustomSceneManager;
class FileStorageProvider;
class GameOptionsConfiguration;
class LootboxIconConfiguration;
class NpsProgressConfiguration;
class SpriteManager;
class StagesConfiguration;
class VibrationConfig;
}  // namespace Code::Services

namespace Code::App {

/// The composition root: binds everything that lasts for the whole run. Its fields are in `config/project.json`. The
/// host has bound the platform's services and the `LaunchSettings` before.
class ProjectInstaller final : public Engine::Installer {
public:
    static void Describe(Engine::Schema<ProjectInstaller>& schema);

    void InstallBindings(Engine::Container& container) override;

private:
    // Takes the Ref fields, while BindConfigurations takes the shared_ptr ones. A new field needs
    // its line in one of the two and another in Describe.
    void BindComponents(Engine::Container& container) const;
    void BindConfigurations(Engine::Container& container) const;

    std::shared_ptr<Services::AnalyticsConfiguration> _analyticsConfiguration;
    std::shared_ptr<Services::GameOptionsConfiguration> _gameOptionsConfiguration;
    std::shared_ptr<Services::AudioManagerConfiguration> _audioManagerConfiguration;
    std::shared_ptr<Services::VibrationConfig> _vibrationConfig;
    std::shared_ptr<Services::LootboxIconConfiguration> _lootboxIconConfiguration;
    std::shared_ptr<Services::CurrencyIconConfiguration> _currencyIconConfiguration;
    std::shared_ptr<Services::CharacterImageProvider> _characterImageProvider;
    std::shared_ptr<Services::StagesConfiguration> _stagesConfiguration;
    std::shared_ptr<Services::BossConfiguration> _bossConfiguration;
    std::shared_ptr<Services::NpsProgressConfiguration> _npsProgressConfiguration;
    std::shared_ptr<Battle::ParticlesInvokerConfiguration> _particlesInvokerConfiguration;

    Engine::Ref<Services::AssetsManager> _assetsManager;
    Engine::Ref<Services::CustomSceneManager> _sceneManager;
    Engine::Ref<Services::FileStorageProvider> _fileStorageProvider;
    // Unlike its neighbours this one is a template to bind from, not an object to bind as it is.
    Engine::Ref<Services::AdSdkInit> _adNetworkInitializationTemplate;
    Engine::Ref<Services::SpriteManager> _spriteManager;
};

}  // namespace Code::App

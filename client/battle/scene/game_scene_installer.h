/*
 * Declares the installer that the battle scene carries. Its fields are filled from the scene's
 * data through the schema, and InstallBindings then offers them to the container along with the
 * services created by class, so the fields must be set before it runs.
 */
#pragma once

#include <memory>

#include "engine/scene/scene.h"

namespace Code::Services {
class HierarchyNavigator;
}

namespace Code::Battle {

class AlertConfiguration;
class BossBattleConfiguration;
class ConnectedStatusRefresher;
class GatheredItemEffectsConfiguration;
class GatheringItemInfoConfiguration;
class KeyboardInputHandler;
class NicknamesConfiguration;
class QuestIconsConfiguration;
class QuestsConfiguration;
class ScoreConfiguration;

/// Binds the battle's services. Each is made when it is first asked for, and ends with the scene.
class GameSceneInstaller final : public Engine::Installer {
public:
    static void Describe(Engine::Schema<GameSceneInstaller>& schema);

    void InstallBindings(Engine::Container& container) override;

private:
    void BindSceneData(Engine::Container& container) const;

    // The input handler is bound as the object itself, whereas the next two references serve as
    // templates for objects made on request.
    Engine::Ref<KeyboardInputHandler> _inputHandler;
    Engine::Ref<Services::HierarchyNavigator> _hierarchyNavigator;
    Engine::Ref<ConnectedStatusRefresher> _connectedStatusRefresher;
    // Shared ownership lets the container hold a configuration together with this installer. The
    // forward declarations are enough here, but the source file needs the full classes to convert
    // them to their interfaces.
    std::shared_ptr<GatheringItemInfoConfiguration> _gatheringItemInfoConfiguration;
    std::shared_ptr<GatheredItemEffectsConfiguration> _gatheredItemEffectsConfiguration;
    std::shared_ptr<AlertConfiguration> _alertConfiguration;
    std::shared_ptr<QuestsConfiguration> _questsConfiguration;
    std::shared_ptr<ScoreConfiguration> _scoreConfiguration;
    std::shared_ptr<BossBattleConfiguration> _bossBattleConfiguration;
    std::shared_ptr<NicknamesConfiguration> _nicknamesConfiguration;
    std::shared_ptr<QuestIconsConfiguration> _questIconsConfiguration;
};

}  // namespace Code::Battle

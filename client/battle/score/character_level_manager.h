#pragma once

#include <unordered_map>

#include "engine/container/injected.h"

namespace Shared::Data {
class IStorageContainer;
}
namespace Code::Services {
class IProjectStatsProvider;
}

namespace Code::Battle {

class IAlertManager;
class ICharacterManager;
class IGatheredItemEffectsProvider;
class IMyRoomInfoProvider;
class IParticlesInvoker;
class IRepositoryContainer;
class ISoundInvoker;

class ILevelUpHandler {
public:
    virtual ~ILevelUpHandler() = default;

    /// `level` is the one just reached.
    virtual void OnLevelUp(int characterIndex, int level) = 0;
};

/// Gives a character the look of its new level and, from the second on, celebrates it.
class LevelUpHandler final : public ILevelUpHandler {
public:
    static void Describe(Engine::Schema<LevelUpHandler>& schema);

    void OnLevelUp(int characterIndex, int level) override;

private:
    Engine::Injected<ICharacterManager> _characterManager;
    Engine::Injected<IMyRoomInfoProvider> _myRoomInfoProvider;
    Engine::Injected<IGatheredItemEffectsProvider> _effects;
    Engine::Injected<IParticlesInvoker> _particlesInvoker;
    Engine::Injected<ISoundInvoker> _soundInvoker;
    Engine::Injected<IAlertManager> _alertManager;
};

/// In an online battle, notices when the experience that the room grants lifts a character to a new level.
class ICharacterLevelManager {
public:
    virtual ~ICharacterLevelManager() = default;

    virtual void UpdateLevel(int characterIndex) = 0;
};

class CharacterLevelManager final : public ICharacterLevelManager {
public:
    static void Describe(Engine::Schema<CharacterLevelManager>& schema);

    void UpdateLevel(int characterIndex) override;

private:
    Engine::Injected<Services::IProjectStatsProvider> _projectStatsProvider;
    Engine::Injected<IRepositoryContainer> _repositoryContainer;
    Engine::Injected<Shared::Data::IStorageContainer> _storageContainer;
    Engine::Injected<ILevelUpHandler> _levelUpHandler;
    std::unordered_map<int, int> _levelByCharacterIndex;
};

}  // namespace Code::Battle

#pragma once

#include <set>

#include "engine/container/injected.h"

namespace Code::Services {

class ICurrentStageProvider;
class INpcInfoProvider;

/// Which animals the player has unlocked, as of the last refresh. One that the table doesn't list is never locked.
class IAvailableNpcService {
public:
    virtual ~IAvailableNpcService() = default;

    virtual void RefreshAvailable() = 0;
    virtual bool CheckCharacterAvailability(int characterId) const = 0;
};

class AvailableNpcService final : public IAvailableNpcService {
public:
    static void Describe(Engine::Schema<AvailableNpcService>& schema);

    void RefreshAvailable() override;
    bool CheckCharacterAvailability(int characterId) const override { return !_lockedCharacters.contains(characterId); }

private:
    Engine::Injected<INpcInfoProvider> _npcInfoProvider;
    Engine::Injected<ICurrentStageProvider> _currentStageProvider;
    std::set<int> _lockedCharacters;
};

}  // namespace Code::Services

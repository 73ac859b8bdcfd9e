#pragma once

#include "engine/container/injected.h"

namespace Code::Battle {

class ICharacterManager;
class IMyRoomInfoProvider;
class IPlayerCharacterStatsProvider;

/// Shows that a character is out of breath, which also keeps the own one from attacking.
class ITiredHandler {
public:
    virtual ~ITiredHandler() = default;

    virtual void OnTiredChange(int characterIndex, bool value) = 0;
};

class TiredHandler final : public ITiredHandler {
public:
    static void Describe(Engine::Schema<TiredHandler>& schema);

    void OnTiredChange(int characterIndex, bool value) override;

private:
    Engine::Injected<ICharacterManager> _characterManager;
    Engine::Injected<IMyRoomInfoProvider> _myRoomInfoProvider;
    Engine::Injected<IPlayerCharacterStatsProvider> _playerCharacterStatsProvider;
};

}  // namespace Code::Battle

#pragma once

#include <memory>

#include "client/battle/repositories/changes.h"
#include "client/services/lifecycle/initializable.h"
#include "engine/container/injected.h"

namespace Code::Network {
class IRoomApi;
}
namespace Shared::Data {
struct PlayerDataLight;
}

namespace Code::Battle {

class ILocalRepositoryUpdater;
class IRepositoryContainer;

/// The players who are in the room now; the repository also keeps those who have left.
class IPlayerManager : public Services::IInitializable {
public:
    using Player = std::shared_ptr<const Shared::Data::PlayerDataLight>;

    virtual void OnPlayersConnected(const Indexes& playerIndexes) = 0;
    virtual void OnPlayersDisconnected(const Indexes& playerIndexes) = 0;
    /// Asks the room for a player who isn't known. Null when the room doesn't give one.
    virtual Base::Task<Player> TryGetPlayer(int playerIndex) = 0;
};

class PlayerManager final : public IPlayerManager, public Base::TaskScope {
public:
    static void Describe(Engine::Schema<PlayerManager>& schema);

    Base::Task<bool> Initialize() override;
    void Flush() override {}

    void OnPlayersConnected(const Indexes& playerIndexes) override;
    void OnPlayersDisconnected(const Indexes& playerIndexes) override;
    Base::Task<Player> TryGetPlayer(int playerIndex) override;

private:
    Engine::Injected<IRepositoryContainer> _repositoryContainer;
    Engine::Injected<ILocalRepositoryUpdater> _localRepositoryUpdater;
    Engine::Injected<Network::IRoomApi> _roomApi;
    Base::OrderedMap<int, Player> _playersByIndex;
};

}  // namespace Code::Battle

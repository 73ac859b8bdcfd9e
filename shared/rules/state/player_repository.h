/*
 * Declares the store of a room's players as an interface for the rules to depend on, with an
 * implementation that works through references to the mutexes, logger, clock and update manager.
 * Adding a human or a bot returns an index, and that index is the key by which most later calls
 * find, change or remove the player; humans can also be reached by session. Readers get pointers
 * to const records, so a change has to go through the setters. The private maps hold shared
 * pointers, which lets one record sit in several of them at once.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shared/model/battle/state_records.h"
#include "shared/rules/state/record_map.h"

namespace Velmor {
class IVelmorLogger;
}

namespace Shared::Gameplay {

// Forward declarations are enough, since the class below only keeps references; code that calls
// their methods needs the full headers.
class IMutexManager;
class IPlayersUpdateManager;

using PlayerPtr = std::shared_ptr<const Data::PlayerData>;

/// The room's players, human and bot. Lookups give null for a missing player; lists are snapshots in index order.
class IPlayerRepository {
public:
    virtual ~IPlayerRepository() = default;

    virtual std::vector<int> GetHumanPlayerIndexes() const = 0;
    virtual bool IsPlayerExist(int playerIndex) const = 0;
    virtual Base::Guid GetPlayerSessionId(int playerIndex) const = 0;
    // The list and the strings come by value, so a caller that is done with them can move them in.
    virtual int AddPlayer(const Base::Guid& sessionId, int backendId, std::vector<int> boosterList,
                          std::string playerId, std::string nickName) = 0;
    // Takes neither a session nor a backend id, so a bot is reached by the returned index.
    virtual int AddBot(std::string name, int characterId) = 0;
    virtual void ConvertToBot(int playerIndex) = 0;
    virtual void RemoveBot(int playerIndex) = 0;
    virtual void RemovePlayer(const Base::Guid& sessionId) = 0;
    virtual PlayerPtr GetPlayer(int playerIndex) const = 0;
    /// Finds human players only.
    virtual PlayerPtr GetPlayer(const Base::Guid& sessionId) const = 0;
    // An empty result tells a missing id from every int that could be one, 0 included.
    virtual std::optional<int> GetBackendId(int playerIndex) const = 0;
    // The list shares ownership of its players, so one that is removed while a caller walks the
    // list can still be read.
    virtual std::vector<PlayerPtr> GetAllHumanPlayers() const = 0;
    virtual std::vector<PlayerPtr> GetAllBotPlayers() const = 0;
    virtual std::vector<PlayerPtr> GetAllPlayers() const = 0;
    virtual int GetPlayersCount() const = 0;
    virtual int GetAllPlayersCountInStatus(Data::ClientStatus status) const = 0;
    virtual int GetHumanPlayersCountInStatus(Data::ClientStatus status) const = 0;
    virtual void SetPlayerStatus(int playerUniqueIndex, Data::ClientStatus status) = 0;
    virtual void SetSpawnedOn(int playerUniqueIndex) = 0;
    virtual void SetPlayerStatus(const Base::Guid& sessionId, Data::ClientStatus status) = 0;
    virtual void SetCharacterIndex(int playerIndex, int characterIndex) = 0;
    virtual std::vector<Data::PlayerDataLight> GetPlayersLightData() const = 0;
    virtual void UpdateControlledBy(int playerIndex, std::optional<int> controlledByIndex) = 0;
};

class PlayerRepository final : public IPlayerRepository {
public:
    // Stores references only, so all four objects have to outlive the repository.
    PlayerRepository(IMutexManager& mutexManager, Velmor::IVelmorLogger& logger,
                     const Data::ITimeProvider& timeProvider, IPlayersUpdateManager& updateManager)
        : _mutexManager(mutexManager), _logger(logger), _timeProvider(timeProvider), _updateManager(updateManager) {}

    std::vector<int> GetHumanPlayerIndexes() const override;
    bool IsPlayerExist(int playerIndex) const override;
    Base::Guid GetPlayerSessionId(int playerIndex) const override;
    int AddPlayer(const Base::Guid& sessionId, int backendId, std::vector<int> boosterList, std::string playerId,
                  std::string nickName) override;
    int AddBot(std::string name, int characterId) override;
    void ConvertToBot(int playerIndex) override;
    void RemoveBot(int playerIndex) override;
    void RemovePlayer(const Base::Guid& sessionId) override;
    PlayerPtr GetPlayer(int playerIndex) const override;
    PlayerPtr GetPlayer(const Base::Guid& sessionId) const override;
    std::optional<int> GetBackendId(int playerIndex) const override;
    std::vector<PlayerPtr> GetAllHumanPlayers() const override;
    std::vector<PlayerPtr> GetAllBotPlayers() const override;
    std::vector<PlayerPtr> GetAllPlayers() const override;
    int GetPlayersCount() const override;
    int GetAllPlayersCountInStatus(Data::ClientStatus status) const override;
    int GetHumanPlayersCountInStatus(Data::ClientStatus status) const override;
    void SetPlayerStatus(int playerUniqueIndex, Data::ClientStatus status) override;
    void SetSpawnedOn(int playerUniqueIndex) override;
    void SetPlayerStatus(const Base::Guid& sessionId, Data::ClientStatus status) override;
    void SetCharacterIndex(int playerIndex, int characterIndex) override;
    std::vector<Data::PlayerDataLight> GetPlayersLightData() const override;
    void UpdateControlledBy(int playerIndex, std::optional<int> controlledByIndex) override;

private:
    /// Gives the player its index and first status, stores it and reports it.
    int Add(const std::shared_ptr<Data::PlayerData>& player, Data::ClientStatus status);
    // The reference keeps nothing alive: whoever calls this has to hold a shared pointer to the
    // player while its entries leave the maps.
    void ForgetHuman(const Data::PlayerData& player);
    void ChangeStatus(Data::PlayerData& player, Data::ClientStatus status);

    IMutexManager& _mutexManager;
    Velmor::IVelmorLogger& _logger;
    const Data::ITimeProvider& _timeProvider;
    IPlayersUpdateManager& _updateManager;

    // A map starts without slots, gets 16 on the first insertion and doubles once more than three
    // quarters would be used: 12 players fit in 16 slots, and the 13th brings 32. A record put in
    // several of these maps is one object, so a change made through one shows in the others.
    RecordMap<Data::PlayerData> _players;
    RecordMap<Data::PlayerData> _humanPlayers;
    RecordMap<Data::PlayerData> _botPlayers;
    // The key type needs a `std::hash` and `==` for lookups; calling `Snapshot` on this map would
    // need an ordering as well.
    RecordMap<Data::PlayerData, Base::Guid> _humanPlayersBySession;
    std::map<int, int> _playersBackends;
    int _playerLastIndex = 0;
};

namespace PlayerRepositoryExtensions {
// These take the interface, so they work with any implementation and can use nothing but its
// public methods.
int GetPlayersOnStatus(const IPlayerRepository& playerRepo, Data::ClientStatus status);
int Living(const IPlayerRepository& playerRepo);
bool NoLiving(const IPlayerRepository& playerRepo);
bool YesLiving(const IPlayerRepository& playerRepo);
}  // namespace PlayerRepositoryExtensions

}  // namespace Shared::Gameplay

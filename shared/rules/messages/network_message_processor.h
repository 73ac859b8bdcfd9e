/*
 * Declares the entry point for client messages and the class that sorts them. ProcessMessage
 * offers each message to Act and then to Answer; the private handlers below do the work through
 * the managers and repositories passed to the constructor. Between messages the class keeps only
 * two buffers for relaying transforms, and these are the reason that calls must come one at a
 * time, under the room lock.
 */
#pragma once

#include <string_view>

#include "base/type_name.h"
#include "framework/logging/logger.h"
#include "shared/model/room/events.h"
#include "shared/model/room/requests.h"
#include "shared/rules/combat/attack_manager.h"
#include "shared/rules/host/host_apis.h"
#include "shared/rules/loot/pickup_manager.h"
#include "shared/rules/progression/experience_manager.h"
#include "shared/rules/progression/perks_manager.h"
#include "shared/rules/room/game_parameters_provider.h"
#include "shared/rules/room/server_time_manager.h"
#include "shared/rules/spawning/spawn_manager.h"
#include "shared/rules/state/dead_character_repository.h"
#include "shared/rules/state/live_character_repository.h"
#include "shared/rules/state/player_repository.h"
#include "shared/rules/state/record_movement_manager.h"
#include "shared/rules/state/scene_objects_repository.h"

namespace Shared::Gameplay {

/// Answers, relays or acts on what a client sends. Codes that a client has no business sending are ignored.
class INetworkMessageProcessor {
public:
    virtual ~INetworkMessageProcessor() = default;

    /// Never fails: errors are logged.
    virtual void ProcessMessage(const Velmor::MessageBase& message, const Base::Guid& sessionId) = 0;
};

class NetworkMessageProcessor final : public INetworkMessageProcessor {
public:
    // Keeps references to all of these, so they must live longer than the processor. Nothing is
    // called on them here.
    NetworkMessageProcessor(ISendManagerApi& sendManager, IAttackManager& attackManager, IPerksManager& perksManager,
                            Velmor::IVelmorLogger& logger, IPickupManager& pickupManager, IPlayerRepository& players,
                            ILiveCharacterRepository& characters, const IServerTimeManager& serverTimeManager,
                            IRecordMovementManager& recordMovementManager, IDeadCharacterRepository& deadCharacters,
                            ISpawnManager& spawnManager, IExperienceManager& experienceManager,
                            const IGameParametersProvider& gameParametersProvider,
                            ISceneObjectsRepository& sceneObjects)
        : _sendManager(sendManager),
          _attackManager(attackManager),
          _perksManager(perksManager),
          _logger(logger),
          _pickupManager(pickupManager),
          _players(players),
          _characters(characters),
          _serverTimeManager(serverTimeManager),
          _recordMovementManager(recordMovementManager),
          _deadCharacters(deadCharacters),
          _spawnManager(spawnManager),
          _experienceManager(experienceManager),
          _gameParametersProvider(gameParametersProvider),
          _sceneObjects(sceneObjects) {}

    // The session id is what ties a message to its sender; indexes inside the message are only
    // claims that the handlers check against it.
    void ProcessMessage(const Velmor::MessageBase& message, const Base::Guid& sessionId) override;

private:
    /// Each ignores the codes that belong to the other.
    void Act(const Velmor::MessageBase& message, const Base::Guid& sessionId);
    void Answer(const Velmor::MessageBase& message, const Base::Guid& sessionId);

    // Needs a player for the session, or it only logs.
    void ProcessPlayerIsReadyToSpawn(const Velmor::MessageBase& message, const Base::Guid& sessionId);
    // The only user of the two buffers at the end of the class.
    void ProcessTransformSync(const Velmor::MessageBase& message, const Base::Guid& sessionId);
    // Silent for a dead attacker; other refusals are logged or thrown.
    void ProcessAttackEvent(const Velmor::MessageBase& message, const Base::Guid& sessionId);
    // For an attack by an animal, which asks for a different authority check from that for an
    // ordinary attack.
    void ProcessNpcAttack(const Velmor::MessageBase& message, const Base::Guid& sessionId);
    void ProcessAddExperience(const Velmor::MessageBase& message, const Base::Guid& sessionId);
    // Answers in every case that ends in a standard exception or in success.
    void ProcessClaimPerk(const Velmor::MessageBase& message, const Base::Guid& sessionId);

    /// `noPlayerName` names the request in the error for a session without a player, where that differs.
    template <class Request, class Response, class Records>
    Response GetAll(const Velmor::MessageBase& message, const Base::Guid& sessionId, Records records,
                    std::string_view noPlayerName = Base::TypeName<Request>()) const;
    // Missing game parameters or a missing map give empty ids, not an error.
    Data::GetGameModeDataResponse GetGameModeData() const;
    Data::GetTransformsResponse GetTransforms() const;
    // Whole server time in milliseconds, narrowed to the float that the messages carry.
    float ServerTimeMs() const;

    ISendManagerApi& _sendManager;
    IAttackManager& _attackManager;
    IPerksManager& _perksManager;
    Velmor::IVelmorLogger& _logger;
    // Sends its own responses, which is why taking an object is handled in Act and has no case in
    // Answer.
    IPickupManager& _pickupManager;
    IPlayerRepository& _players;
    ILiveCharacterRepository& _characters;
    // Const, as are the game parameters: this class reads both and changes neither.
    const IServerTimeManager& _serverTimeManager;
    IRecordMovementManager& _recordMovementManager;
    // Read only for the list of dead characters; the handlers that act look among the live ones.
    IDeadCharacterRepository& _deadCharacters;
    ISpawnManager& _spawnManager;
    IExperienceManager& _experienceManager;
    const IGameParametersProvider& _gameParametersProvider;
    ISceneObjectsRepository& _sceneObjects;

    /// Written over for each report, which spares an allocation for every character in it. The room lock guards it.
    Data::TransformSyncEvent _relay;
    /// The characters of the relayed transforms, in their order, so that each is looked up once.
    std::vector<CharacterPtr> _relayed;
};

}  // namespace Shared::Gameplay

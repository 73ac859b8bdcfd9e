/*
 * Dispatches each client message by its operation code, first to Act, which changes the game, and
 * then to Answer, which only replies to the sender. The handlers check the message's type, look up
 * the player or characters it names, test the sender's authority where they need it and pass the
 * work to the managers. Failures are logged, and the queries and perk claims also report theirs to
 * the sender in a response. Transform reports reuse two member buffers, so messages must not be
 * processed in parallel.
 */
#include "shared/rules/messages/network_message_processor.h"

#include <fmt/core.h>

#include "shared/model/room/bounds.h"
#include "shared/model/room/events.h"
#include "shared/model/room/update_events.h"
#include "shared/rules/state/character_authority.h"

namespace Shared::Gameplay {

using namespace Data;

using Velmor::MessageBase;
using Velmor::MessageCast;

namespace {

// Turns a missing record into an empty optional, so that a query for an unknown index is still
// answered, only without data.
template <class Record>
auto LightDataOf(const std::shared_ptr<const Record>& record) {
    return record ? std::optional(record->GetLightData()) : std::nullopt;
}

template <class Record>
std::optional<int> IdOf(const std::optional<Record>& record) {
    return record ? std::optional(record->Id) : std::nullopt;
}

}  // namespace

// An exception in Act skips Answer, but no code is handled by both, so no reply is lost that way.
// The catch takes in everything, also what does not derive from std::exception.
void NetworkMessageProcessor::ProcessMessage(const MessageBase& message, const Base::Guid& sessionId) {
    try {
        Act(message, sessionId);
        Answer(message, sessionId);
    } catch (...) {
        _logger.Error(fmt::format("Error processing with code {}: {}", message.OperationCode, Base::ErrorText()));
    }
}

// Returns quietly for codes it does not list, since Answer may know them. A new code belongs in
// one of the two switches, or it would be handled twice.
void NetworkMessageProcessor::Act(const MessageBase& message, const Base::Guid& sessionId) {
    switch (message.OperationCode) {
        case BundleOperationCode::PlayerIsReadyToSpawn:
            return ProcessPlayerIsReadyToSpawn(message, sessionId);
        case BundleOperationCode::TransformSync:
            return ProcessTransformSync(message, sessionId);
        case BundleOperationCode::ClientUpdateCharacters:
            return _characters.ProcessClientUpdates(MessageCast<ClientUpdateCharactersEvent>(message).Updates);
        case BundleOperationCode::AttackEvent:
            return ProcessAttackEvent(message, sessionId);
        case BundleOperationCode::TakeSceneObjectRequest:
            // The cast gives null for a message of the wrong type, and the pickup manager answers
            // that with an error instead of leaving the sender waiting.
            return _pickupManager.TakeSceneObjectRequest(dynamic_cast<const TakeSceneObjectRequest*>(&message),
                                                         sessionId);
        case BundleOperationCode::ClaimPerkRequest:
            return ProcessClaimPerk(message, sessionId);
        case BundleOperationCode::NpcAttackEvent:
            return ProcessNpcAttack(message, sessionId);
        case BundleOperationCode::AddExperienceEvent:
            return ProcessAddExperience(message, sessionId);
        default:
            return;
    }
}

// Every case sends one reply to the asking session alone. The record lists are gathered before
// GetAll checks the request, as they are its arguments.
void NetworkMessageProcessor::Answer(const MessageBase& message, const Base::Guid& sessionId) {
    const auto reply = [&](const MessageBase& response) { _sendManager.Send(response, sessionId); };
    switch (message.OperationCode) {
        case BundleOperationCode::GetAllPlayersRequest:
            // The last argument replaces the request's type name in the error for a session
            // without a player, so that text differs from the type used here.
            return reply(GetAll<GetAllPlayersRequest, GetAllPlayersResponse>(
                message, sessionId, _players.GetPlayersLightData(), "GetAllRoomDatasRequest"));
        case BundleOperationCode::GetAllLiveCharactersRequest:
            return reply(GetAll<GetAllLiveCharactersRequest, GetAllLiveCharactersResponse>(
                message, sessionId, _characters.GetCharactersLightDataLive()));
        case BundleOperationCode::GetAllDeadCharactersRequest:
            return reply(GetAll<GetAllDeadCharactersRequest, GetAllDeadCharactersResponse>(
                message, sessionId, _deadCharacters.GetCharactersLightDataDead()));
        case BundleOperationCode::GetAllSceneObjectsRequest:
            return reply(GetAll<GetAllSceneObjectsRequest, GetAllSceneObjectsResponse>(
                message, sessionId, _sceneObjects.GetSceneObjectsDataLight()));
        case BundleOperationCode::PingRequest: {
            PingResponse response;
            // The sender's own tick value goes back unchanged; this side does not interpret it.
            response.SourceTicks = MessageCast<PingRequest>(message).SourceTicks;
            return reply(response);
        }
        case BundleOperationCode::GetServerTimeRequest:
            return reply(GetGameServerTimeResponse(ServerTimeMs()));
        case BundleOperationCode::GetGameModeDataRequest:
            return reply(GetGameModeData());
        case BundleOperationCode::GetTransformsRequest:
            return reply(GetTransforms());
        case BundleOperationCode::GetCharacterRequest: {
            const int index = MessageCast<GetCharacterRequest>(message).CharacterIndex;
            return reply(GetCharacterResponse(LightDataOf(_characters.GetCharacter(index))));
        }
        case BundleOperationCode::GetPlayerDataRequest: {
            const int index = MessageCast<GetPlayerDataRequest>(message).PlayerIndex;
            return reply(GetPlayerDataResponse(LightDataOf(_players.GetPlayer(index))));
        }
        default:
            return;
    }
}

// Marks the player as ready, spawns the character and announces the result to everyone. The event
// is built from what ProcessSpawn returns, so it can not be sent any earlier.
void NetworkMessageProcessor::ProcessPlayerIsReadyToSpawn(const MessageBase& message, const Base::Guid& sessionId) {
    const auto* const event = dynamic_cast<const PlayerIsReadyToSpawnEvent*>(&message);
    if (!event) {
        // Names the type the message really has, which tells a wrong class behind the right code
        // from other errors.
        return _logger.Error(fmt::format("ProcessPlayerIsReadyToSpawn error: can not parse event {}",
                                         Velmor::FullTypeName(typeid(message))));
    }
    const PlayerPtr player = _players.GetPlayer(sessionId);
    if (!player) return _logger.Error(fmt::format("No player {} in repo", sessionId.ToString()));

    _players.SetPlayerStatus(sessionId, ClientStatus::ReadyToSpawn);
    const SpawnResult result = _spawnManager.ProcessSpawn(player->PlayerIndex(), event->CharacterId);

    SpawnedEvent spawned(player->PlayerIndex(), event->CharacterId);
    spawned.Character = result.Character;
    spawned.Player = player->GetLightData();
    spawned.SpawnPointId = result.SpawnPointId;
    _sendManager.SendToAll(spawned);
}

// Relays the transforms of the characters the sender controls, then records them. A report that
// was empty from the start is still relayed, while one that lost all its entries is not.
void NetworkMessageProcessor::ProcessTransformSync(const MessageBase& message, const Base::Guid& sessionId) {
    const auto* const event = dynamic_cast<const TransformSyncEvent*>(&message);
    if (!event) return _logger.Error("TransformSyncEvent cast error");
    const PlayerPtr sender = _players.GetPlayer(sessionId);
    if (!sender) return;
    // Checked in a pass of its own, before anything is kept: if the second of three transforms is
    // outside the world, the other two are dropped as well.
    for (const TransformData& transform : event->Transforms) {
        if (!Bounds::IsInWorld(transform.RidiverTransforms)) {
            return _logger.Error(
                fmt::format("TransformSyncEvent: character {} stands outside the world", transform.CharacterIndex));
        }
    }

    std::vector<TransformData>& accepted = _relay.Transforms;
    // Sized for the full report and then overwritten from the front. With five transforms of which
    // two are passed over, `next` stops after the third and the erase below cuts off the last two.
    accepted.resize(event->Transforms.size());
    auto next = accepted.begin();
    // Must start empty, even if an exception cut the previous report short, or the indexes would
    // no longer match those of `accepted`.
    _relayed.clear();
    for (const TransformData& transform : event->Transforms) {
        // Not worth a log line: a client goes on reporting an animal until it hears of its death or its new owner.
        CharacterPtr character = _characters.GetCharacter(transform.CharacterIndex);
        // A dead or unknown character and one that the sender does not control are passed over
        // singly; the rest of the report still counts.
        if (!character || !CharacterAuthority::Controls(*sender, *character)) continue;
        *next++ = transform;
        // Grows in step with `accepted`, so that entry i of both belongs to the same character.
        _relayed.push_back(std::move(character));
    }
    accepted.erase(next, accepted.end());
    // Every entry was of a character that the sender does not control: nothing is left to relay.
    if (accepted.empty() && !event->Transforms.empty()) return;

    // Set for every report, as the relay object still carries the time of the last one.
    _relay.ServerTime = ServerTimeMs();
    _sendManager.SendToAll(_relay, sessionId);
    for (std::size_t i = 0; i < accepted.size(); ++i) {
        _recordMovementManager.SetCharacterTransform(*_relayed[i], accepted[i]);
    }
    // Lets go of the shared characters, which would otherwise be kept alive until the next report.
    // The vector's capacity stays for reuse.
    _relayed.clear();
}

// Passes an attack through its checks from the cheapest lookups to the state of the fight, and
// starts it only when all hold. Nothing is changed or sent before the last check, so a refused
// attack leaves no trace but a log line.
void NetworkMessageProcessor::ProcessAttackEvent(const MessageBase& message, const Base::Guid& sessionId) {
    const auto* const event = dynamic_cast<const AttackEvent*>(&message);
    if (!event) return _logger.Error("Error casting to AttackEvent");
    const int attackerIndex = event->CharacterIndex;
    const int targetIndex = event->TargetCharacterIndex;

    const CharacterPtr attacker = _characters.GetCharacter(attackerIndex);
    if (!attacker) return _logger.Error(fmt::format("ProcessAttackEvent: can not find character {}", attackerIndex));
    const CharacterPtr target = _characters.GetCharacter(targetIndex);
    if (!target) return _logger.Error(fmt::format("ProcessAttackEvent: can not find target character {}", targetIndex));
    // Dropped without a log line, and before the authority check, which could otherwise raise an
    // error for an attacker that is merely dead.
    if (!attacker->IsAlive) return;
    CharacterAuthority::Demand(_players, sessionId, *attacker);
    if (attackerIndex == targetIndex)
        return _logger.Error(fmt::format("ProcessAttackEvent: character {} can not attack itself", attackerIndex));
    // Every client puts the target where the attack says: the attacker may move it no farther than lag explains. A
    // target whose own client reported no place is held to the world alone, or that client could make it untouchable.
    if (const auto fault = Bounds::AttackFault(*event, CaptainPosition(target->ZararoTransforms))) {
        return _logger.Error(
            fmt::format("ProcessAttackEvent: character {} can not attack {}: {}", attackerIndex, targetIndex, *fault));
    }
    // Either of the two is enough to refuse: while character 4 is under attack, it can neither
    // attack 7 nor be attacked by 7.
    if (_attackManager.IsUnderAttack(attackerIndex) || _attackManager.IsUnderAttack(targetIndex))
        return _logger.Error("Target is under attack");

    // Started before it is announced, so that clients do not hear of an attack that failed to
    // start.
    _attackManager.StartAttack(attackerIndex, targetIndex);
    _sendManager.SendToAll(*event);
}

// Has no error handling of its own: an exception from the lookup or the authority check ends in
// the log of ProcessMessage, and nothing is relayed.
void NetworkMessageProcessor::ProcessNpcAttack(const MessageBase& message, const Base::Guid& sessionId) {
    const auto& event = MessageCast<NpcAttackEvent>(message);
    CharacterAuthority::DemandAnimal(_players, sessionId, *RequireCharacter(_characters, event.NpcCharacterIndex));
    // Sent first, so that clients have the attack before anything that its outcome makes the
    // server send.
    _sendManager.SendToAll(event);
    _attackManager.NpcAttack(event.NpcCharacterIndex, event.TargetCharacterIndex);
}

void NetworkMessageProcessor::ProcessAddExperience(const MessageBase& message, const Base::Guid& sessionId) {
    const auto& event = MessageCast<AddExperienceEvent>(message);
    CharacterAuthority::Demand(_players, sessionId, *RequireCharacter(_characters, event.CharacterIndex));
    _experienceManager.AddExperience(event.CharacterIndex, event.Experience);
}

// Catches its own errors, unlike the handlers above, because the claimant is owed a response. Left
// to ProcessMessage, a failed claim would be logged but not answered.
void NetworkMessageProcessor::ProcessClaimPerk(const MessageBase& message, const Base::Guid& sessionId) {
    ClaimPerkResponse response;
    try {
        const auto& request = MessageCast<ClaimPerkRequest>(message);
        if (const CharacterPtr character = _characters.GetCharacter(request.CharacterIndex))
            CharacterAuthority::Demand(_players, sessionId, *character);
        _perksManager.AddPerk(request.CharacterIndex, request.PerkId);
    } catch (const std::exception& error) {
        const std::string text = fmt::format("Claiming perk error: {}", error.what());
        _logger.Error(text);
        response.SetError(text);
    }
    _sendManager.Send(response, sessionId);
}

// Shared by the four list queries. `Request` serves for the type check and the error text, and
// both refusals come back as a response with an error, not as an exception.
template <class Request, class Response, class Records>
Response NetworkMessageProcessor::GetAll(const MessageBase& message, const Base::Guid& sessionId, Records records,
                                         std::string_view noPlayerName) const {
    if (!dynamic_cast<const Request*>(&message))
        return Response(fmt::format("{} error: Error casting request", Base::TypeName<Request>()));
    if (!_players.GetPlayer(sessionId))
        return Response(fmt::format("{} error:No player with sessionId {}", noPlayerName, sessionId.ToString()));
    // The records were passed by value, so they can be moved into the response.
    return Response(std::move(records), /*revision=*/0);
}

// Sends the ids alone; one that is not set stays empty.
GetGameModeDataResponse NetworkMessageProcessor::GetGameModeData() const {
    return {IdOf(_gameParametersProvider.GameParameters()), IdOf(_gameParametersProvider.Map())};
}

GetTransformsResponse NetworkMessageProcessor::GetTransforms() const {
    GetTransformsResponse response;
    for (const CharacterPtr& character : _characters.GetCharacters()) {
        // Dead characters are left out, so the list may be shorter than that of the repository.
        if (character->IsAlive)
            response.Transforms.emplace_back(character->CharacterIndex(), character->ZararoTransforms);
    }
    return response;
}

// Used both for the time query and for the stamp on relayed transforms, which keeps the two on one
// clock.
float NetworkMessageProcessor::ServerTimeMs() const {
    return static_cast<float>(Base::TotalMilliseconds(_serverTimeManager.GetCurrentServerTime()));
}

}  // namespace Shared::Gameplay

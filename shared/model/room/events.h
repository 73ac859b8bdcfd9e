/*
 * Defines the one-way messages of a room as plain structs. `Velmor::Event` ties a struct to its
 * code, and `Fields` names the members that travel, in their order on the wire. On arrival
 * `MessageFactory` looks up the code, builds the struct empty and has `Deserialize` fill it. Both
 * ends must agree on codes, member types and order, so a change to them has to reach clients and
 * rooms together.
 */
#pragma once

#include <optional>
#include <vector>

#include "framework/messages/message.h"
#include "shared/model/battle/game_mode_data.h"
#include "shared/model/battle/state_records.h"
#include "shared/model/room/bundle_operation_code.h"
#include "shared/model/serialization/serialization_extensions.h"

namespace Shared::Data {

/// Asks the room for a new character of a catalogue kind.
struct PlayerIsReadyToSpawnEvent final
    : Velmor::Event<PlayerIsReadyToSpawnEvent, BundleOperationCode::PlayerIsReadyToSpawn> {
    // Names a kind in the catalogue, while the `CharacterIndex` of other events picks out one
    // character in the room.
    int CharacterId = 0;
    bool IsRespawn = false;
    bool UsePreviousCharacter = false;

    // Needed because the constructor below suppresses the implicit one, and `MessageFactory`
    // creates a message without arguments before it reads the bytes.
    PlayerIsReadyToSpawnEvent() = default;
    PlayerIsReadyToSpawnEvent(int characterId, bool isRespawn, bool usePreviousCharacter)
        : CharacterId(characterId), IsRespawn(isRespawn), UsePreviousCharacter(usePreviousCharacter) {}

    // One list serves both writing and reading: `auto&` binds to a const message as well as to one
    // being filled. Swapping two members here changes the wire format even if the declarations
    // stay as they are.
    static void Fields(auto& self, auto& field) { field(self.CharacterId, self.IsRespawn, self.UsePreviousCharacter); }
};

// Sent unreliably, so a receiver must cope with one that never comes.
struct RoomDataEvent final
    : Velmor::Event<RoomDataEvent, BundleOperationCode::RoomDataEvent, Velmor::Delivery::Unreliable> {
    // `Data::` is needed because the member has the same name as its type; unqualified, the name
    // would change its meaning inside the struct.
    std::optional<Data::GameModeData> GameModeData;

    RoomDataEvent() = default;
    explicit RoomDataEvent(std::optional<Data::GameModeData> gameModeData) : GameModeData(std::move(gameModeData)) {}

    static void Fields(auto& self, auto& field) { field(self.GameModeData); }
};

/// Where a client's characters are. The room relays it to the other clients.
struct TransformSyncEvent final
    : Velmor::Event<TransformSyncEvent, BundleOperationCode::TransformSync, Velmor::Delivery::Unreliable> {
    std::vector<TransformData> Transforms;
    /// Milliseconds on the room's clock, stamped by the room.
    float ServerTime = 0;

    TransformSyncEvent() = default;
    // Leaves `ServerTime` at 0 for the room to fill in. It is in `Fields` all the same, so it
    // takes its place in a client's message too.
    explicit TransformSyncEvent(std::vector<TransformData> transforms) : Transforms(std::move(transforms)) {}

    static void Fields(auto& self, auto& field) { field(self.Transforms, self.ServerTime); }
};

/// Tells everyone of a player's new character, for which no insertion is broadcast.
struct SpawnedEvent final : Velmor::Event<SpawnedEvent, BundleOperationCode::SpawnedEvent> {
    int PlayerIndex = 0;
    int CharacterId = 0;
    int SpawnPointId = 0;
    // The record itself travels here, as no insertion brings it to the receivers.
    std::optional<LiveCharacterDataLight> Character;
    std::optional<PlayerDataLight> Player;

    SpawnedEvent() = default;
    // Sets the two numbers only. The sender has to assign the spawn point and both records
    // afterwards, or they go out as 0 and absent.
    SpawnedEvent(int playerIndex, int characterId) : PlayerIndex(playerIndex), CharacterId(characterId) {}

    static void Fields(auto& self, auto& field) {
        field(self.PlayerIndex, self.CharacterId, self.SpawnPointId, self.Character, self.Player);
    }
};

// Carries the whole record of the dead character, not just an index to look up.
struct CharacterKilledEvent final : Velmor::Event<CharacterKilledEvent, BundleOperationCode::OnCharacterKilledEvent> {
    std::optional<DeadCharacterDataLight> DeadCharacter;

    CharacterKilledEvent() = default;
    explicit CharacterKilledEvent(std::optional<DeadCharacterDataLight> deadCharacter)
        : DeadCharacter(std::move(deadCharacter)) {}

    static void Fields(auto& self, auto& field) { field(self.DeadCharacter); }
};

struct SpawnBotOrderEvent final : Velmor::Event<SpawnBotOrderEvent, BundleOperationCode::SpawnBotOrder> {
    int BotPlayerIndex = 0;
    int BotPresetId = 0;
    int SpawnPointId = 0;

    SpawnBotOrderEvent() = default;
    // Three ints in a row: swapped arguments still compile, so keep to the order of the members.
    SpawnBotOrderEvent(int botPlayerIndex, int botPresetId, int spawnPointId)
        : BotPlayerIndex(botPlayerIndex), BotPresetId(botPresetId), SpawnPointId(spawnPointId) {}

    static void Fields(auto& self, auto& field) { field(self.BotPlayerIndex, self.BotPresetId, self.SpawnPointId); }
};

struct TakeControlOverBotEvent final
    : Velmor::Event<TakeControlOverBotEvent, BundleOperationCode::TakeControlOverBotOrder> {
    int BotPlayerIndex = 0;

    TakeControlOverBotEvent() = default;
    explicit TakeControlOverBotEvent(int botPlayerIndex) : BotPlayerIndex(botPlayerIndex) {}

    static void Fields(auto& self, auto& field) { field(self.BotPlayerIndex); }
};

struct CountDownEvent final : Velmor::Event<CountDownEvent, BundleOperationCode::CountDownTimer> {
    // A single byte, so 255 is the most it can hold. The constructor takes a larger int but keeps
    // its low eight bits: 300 becomes 44.
    std::uint8_t CountDownTimer = 0;

    CountDownEvent() = default;
    explicit CountDownEvent(std::uint8_t countDownTimer) : CountDownTimer(countDownTimer) {}

    static void Fields(auto& self, auto& field) { field(self.CountDownTimer); }
};

/// Keeps a connection alive; the room ignores it.
struct HeatBeatEvent final : Velmor::Event<HeatBeatEvent, BundleOperationCode::HeatBeatEvent> {};

struct GameTimerEvent final : Velmor::Event<GameTimerEvent, BundleOperationCode::GameTimer> {
    // A full int, unlike the byte of `CountDownEvent`, so the two bodies differ in type.
    int TimerValue = 0;

    GameTimerEvent() = default;
    explicit GameTimerEvent(int timerValue) : TimerValue(timerValue) {}

    static void Fields(auto& self, auto& field) { field(self.TimerValue); }
};

/// Asks the room to start an attack, and is relayed to everyone when it does.
struct AttackEvent final : Velmor::Event<AttackEvent, BundleOperationCode::AttackEvent> {
    int CharacterIndex = 0;
    int TargetCharacterIndex = 0;
    bool IsRight = false;
    // Where the sender has the target, on the ground and without height.
    // `Bounds::AttackPlaceFault` compares it with the receiver's own place for the target and
    // allows 15 m between them.
    float PositionX = 0;
    float PositionZ = 0;
    // `Bounds::AttackFault` takes 0 to 10, both ends included; `AttackPlaceFault` doesn't look at
    // it.
    float DurationSec = 0;

    AttackEvent() = default;
    AttackEvent(int characterIndex, int targetCharacterIndex, bool isRight, float positionX, float positionZ,
                float durationSec)
        : CharacterIndex(characterIndex),
          TargetCharacterIndex(targetCharacterIndex),
          IsRight(isRight),
          PositionX(positionX),
          PositionZ(positionZ),
          DurationSec(durationSec) {}

    static void Fields(auto& self, auto& field) {
        field(self.CharacterIndex, self.TargetCharacterIndex, self.IsRight, self.PositionX, self.PositionZ,
              self.DurationSec);
    }
};

struct RaftSpawnCountdownEvent final : Velmor::Event<RaftSpawnCountdownEvent, BundleOperationCode::RaftSpawnCountdown> {
    int SecondsRemainingToSpawn = 0;
    int SecondsRemainingToLeave = 0;
    // Optional, so that no position at all differs from one at the origin.
    std::optional<Data::Position> Position;

    RaftSpawnCountdownEvent() = default;
    RaftSpawnCountdownEvent(int secondsRemainingToSpawn, int secondsRemainingToLeave,
                            std::optional<Data::Position> position)
        : SecondsRemainingToSpawn(secondsRemainingToSpawn),
          SecondsRemainingToLeave(secondsRemainingToLeave),
          Position(std::move(position)) {}

    static void Fields(auto& self, auto& field) {
        field(self.SecondsRemainingToSpawn, self.SecondsRemainingToLeave, self.Position);
    }
};

struct ItemPickedUpEvent final : Velmor::Event<ItemPickedUpEvent, BundleOperationCode::ItemPickedUpEvent> {
    int CharacterIndex = 0;
    int SceneObjectIndex = 0;

    ItemPickedUpEvent() = default;
    // Character first, then object: the reverse of `TakeSceneObjectRequest`. Both are ints, so the
    // compiler won't notice a mix-up.
    ItemPickedUpEvent(int characterIndex, int sceneObjectIndex)
        : CharacterIndex(characterIndex), SceneObjectIndex(sceneObjectIndex) {}

    static void Fields(auto& self, auto& field) { field(self.CharacterIndex, self.SceneObjectIndex); }
};

struct EscapedEvent final : Velmor::Event<EscapedEvent, BundleOperationCode::EscapedEvent> {
    // An index of a player, not of a character.
    int PlayerIndex = 0;

    EscapedEvent() = default;
    explicit EscapedEvent(int playerIndex) : PlayerIndex(playerIndex) {}

    static void Fields(auto& self, auto& field) { field(self.PlayerIndex); }
};

/// Tells everyone where a killed animal has come back.
struct MobSpawnedEvent final : Velmor::Event<MobSpawnedEvent, BundleOperationCode::MobSpawnedEvent> {
    float PositionX = 0;
    float PositionZ = 0;
    std::optional<LiveCharacterDataLight> Character;

    MobSpawnedEvent() = default;
    // Takes the character first, though on the wire the two coordinates come before it. The
    // initialisers follow the declaration order, which is also that of `Fields`.
    MobSpawnedEvent(std::optional<LiveCharacterDataLight> character, float positionX, float positionZ)
        : PositionX(positionX), PositionZ(positionZ), Character(std::move(character)) {}

    static void Fields(auto& self, auto& field) { field(self.PositionX, self.PositionZ, self.Character); }
};

struct TimersEvent final : Velmor::Event<TimersEvent, BundleOperationCode::TimersEvent> {
    /// Seconds left to live, by character index.
    Base::OrderedMap<int, int> Timers;

    TimersEvent() = default;
    explicit TimersEvent(Base::OrderedMap<int, int> timers) : Timers(std::move(timers)) {}

    static void Fields(auto& self, auto& field) {
        // Pairs a writer with a separate reader: the generic `Write` for sending,
        // `ReadIntIntDictionary` for receiving. The two must agree on the layout, so change them
        // together.
        field(With<&Velmor::Write<Base::OrderedMap<int, int>>, &SerializationExtensions::ReadIntIntDictionary>(
            self.Timers));
    }
};

/// Sent to everyone when the room ends an attack.
struct EndAttackEvent final : Velmor::Event<EndAttackEvent, BundleOperationCode::EndAttackEvent> {
    // The same two indexes that open `AttackEvent`, by which a receiver can match the end to the
    // attack.
    int CharacterIndex = 0;
    int TargetCharacterIndex = 0;

    EndAttackEvent() = default;
    EndAttackEvent(int characterIndex, int targetCharacterIndex)
        : CharacterIndex(characterIndex), TargetCharacterIndex(targetCharacterIndex) {}

    static void Fields(auto& self, auto& field) { field(self.CharacterIndex, self.TargetCharacterIndex); }
};

/// An animal's blow, reported by the client that drives it and relayed to everyone.
struct NpcAttackEvent final : Velmor::Event<NpcAttackEvent, BundleOperationCode::NpcAttackEvent> {
    // Both are character indexes. No place or duration travels with the blow, so the attack checks
    // in `Bounds` don't apply to it.
    int NpcCharacterIndex = 0;
    int TargetCharacterIndex = 0;

    NpcAttackEvent() = default;
    NpcAttackEvent(int npcCharacterIndex, int targetCharacterIndex)
        : NpcCharacterIndex(npcCharacterIndex), TargetCharacterIndex(targetCharacterIndex) {}

    static void Fields(auto& self, auto& field) { field(self.NpcCharacterIndex, self.TargetCharacterIndex); }
};

/// A quest's reward, reported by the client.
struct AddExperienceEvent final : Velmor::Event<AddExperienceEvent, BundleOperationCode::AddExperienceEvent> {
    int CharacterIndex = 0;
    int Experience = 0;

    AddExperienceEvent() = default;
    AddExperienceEvent(int characterIndex, int experience) : CharacterIndex(characterIndex), Experience(experience) {}

    // A new event follows the same pattern: a free code, a way to be built empty, a `Fields` list
    // for its members, and an entry in `CreateMessageMap1`.
    static void Fields(auto& self, auto& field) { field(self.CharacterIndex, self.Experience); }
};

}  // namespace Shared::Data

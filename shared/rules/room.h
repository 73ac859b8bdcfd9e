/*
 * Builds all the parts of a battle and connects them by reference, so that they share one
 * scheduler, one set of repositories and one catalogue. Members are built in the order of their
 * declaration and destroyed in reverse, and each part takes only parts declared above it; keep
 * that order when adding or moving one. Messages from players enter through the message processor,
 * which calls the managers, and these change the repositories, each of which has an update manager
 * of its own.
 */
#pragma once

#include "shared/rules/combat/attack_manager.h"
#include "shared/rules/combat/bomb_manager.h"
#include "shared/rules/loot/pickup_manager.h"
#include "shared/rules/messages/network_message_processor.h"
#include "shared/rules/room/game_mode_manager.h"
#include "shared/rules/room/room_scheduler.h"
#include "shared/rules/spawning/bot_manager.h"
#include "shared/rules/spawning/characters_control_manager.h"
#include "shared/rules/state/update_managers.h"

namespace Shared::Gameplay {

/// The parts of one room, wired together; nothing is started. Use them only under `Scheduler.Lock()`.
struct Room {
    // The four arguments are held by reference and must outlive the room. A room can't be copied
    // or moved, since its parts refer to one another by address.
    Room(Velmor::IVelmorLogger& logger, ISendManagerApi& sendManager, Velmor::ITaskScheduler& taskScheduler,
         Data::IStorageContainer& storageContainer)
        : Logger(logger), SendManager(sendManager), Scheduler(taskScheduler), Tables(storageContainer) {}
    /// The tasks point into the parts, so they end before any part does.
    ~Room() { Scheduler.Close(); }

    Velmor::IVelmorLogger& Logger;
    ISendManagerApi& SendManager;
    // Being declared early, it is destroyed after the parts that its tasks use. Its own destructor
    // would therefore close it too late, and the room's does so first.
    RoomScheduler Scheduler;
    const Catalogue Tables;
    MutexManager Mutexes;
    Data::BL::TimeProvider Clock;
    Data::RandomProvider Random;

    // The update managers get the room's scheduler rather than the host's, so their tasks run
    // under the room's lock.
    PlayerUpdateManager PlayerUpdates{Scheduler, Logger};
    PlayerRepository Players{Mutexes, Logger, Clock, PlayerUpdates};
    LiveCharacterUpdateManager CharacterUpdates{Scheduler, Logger};
    LiveCharacterRepository Characters{Mutexes, Logger, CharacterUpdates};
    SceneObjectUpdateManager SceneObjectUpdates{Scheduler, Logger};
    SceneObjectsRepository SceneObjects{Clock, SceneObjectUpdates};
    DeadCharacterUpdateManager DeadCharacterUpdates{Scheduler, Logger};
    DeadCharacterRepository DeadCharacters{Mutexes, DeadCharacterUpdates};

    // Building it doesn't start the clock: asking for the time raises an error until `Start` is
    // called.
    ServerTimeManager ServerTime{Clock};
    GameParametersProvider Parameters;
    GameModeManager GameMode;
    RuntimeCollectionsManager Collections{Players, Characters, Mutexes, Logger, Tables};
    RecordMovementManager Movement{Clock, Characters};
    LootSpawnManager Loot{SceneObjects, Random, Logger, Tables, Parameters, Scheduler};
    // One instance serves damage, attacks, pickups and messages alike.
    ExperienceManager Experience{Characters, Tables, Parameters};
    PerksManager Perks{Characters, Tables};
    AnimalRespawner Respawner{Scheduler, Tables, Logger, SendManager, Characters, Collections, Random};
    // Bombs and attacks both deal their damage through this one part, so it must come before them.
    DamageManager Damage{Logger, Characters, DeadCharacters, Tables, Players, Experience, Respawner};
    BombManager Bombs{SceneObjects, Clock, Scheduler, Tables, Logger, Characters, Damage};
    FakeLifeTImerManager LifeTimer;
    SpawnManager Spawns{Players, Collections, Random, Parameters, Characters, LifeTimer};
    AttackManager Attacks{Scheduler, Tables, Characters, Logger, LifeTimer, SendManager, Damage, Experience};
    CharactersControlManager Control{Characters, Players, Scheduler};
    // Its ticks do nothing until the status in `GameMode` is `Started`.
    BotManager Bots{Players, Scheduler, GameMode, Tables};
    PickupManager Pickups{Players,     Characters, SceneObjects, Mutexes, Logger,
                          SendManager, Tables,     Bombs,        Loot,    Experience};
    // It depends on most of the parts above and none of them on it, so it is built last and
    // destroyed first.
    NetworkMessageProcessor Messages{SendManager, Attacks,    Perks,      Logger,      Pickups,
                                     Players,     Characters, ServerTime, Movement,    DeadCharacters,
                                     Spawns,      Experience, Parameters, SceneObjects};
};

}  // namespace Shared::Gameplay

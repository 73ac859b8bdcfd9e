/*
 * Puts one battle room behind the calls that its host makes. Start loads the parameters and the
 * map, then starts the broadcasts, the loot and the game; joins, departures and messages are
 * passed to the room's own parts, and Cleanup stops them. These calls hold the scheduler's lock
 * while they touch the room. Post is the exception: it only queues work under a small mutex of its
 * own and leaves it to RunPosted on the scheduler.
 */
#include "shared/rules/gameplay_bridge.h"

#include <charconv>
#include <chrono>

#include <fmt/core.h>

#include "shared/model/profile/name_helpers.h"
#include "shared/rules/room.h"

namespace Shared::Gameplay {

using namespace Data;

namespace {

constexpr int kBroadcastIntervalMs = 100;
constexpr int kGameModeIntervalMs = 500;
/// How long a new room waits for its first player.
constexpr std::chrono::seconds kGracePeriod(10);
/// A profile's id is a GUID's text; this leaves room for other kinds of id.
constexpr std::size_t kMaxPlayerIdLength = 64;

/// Both travel in every record of the player, to every client: their length must not be the peer's to choose.
void CheckIdentity(std::string_view playerId, std::string_view nickname) {
    // The limit itself is allowed: 64 bytes pass and 65 throw.
    if (playerId.size() > kMaxPlayerIdLength)
        throw Base::FormatError(fmt::format("A player id of {} bytes is too long", playerId.size()));
    // Counted in UTF-16 units, not bytes: ten Cyrillic letters take 20 bytes of UTF-8 but count as
    // 10, while an emoji outside the basic plane counts as 2.
    if (const int length = NameHelpers::Utf16Length(nickname); length > NameHelpers::NameLengthMax)
        throw Base::FormatError(fmt::format("A nickname of {} characters is too long", length));
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    // Blank text has no first character to start from, and substr would throw on npos. The result
    // is a view into the caller's text and must not outlive it.
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

int ParseBoosterId(std::string_view text) {
    // from_chars takes a minus but no plus, so one plus is dropped. "+-5" keeps its plus and
    // therefore fails, instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int id = 0;
    const char* const end = text.data() + text.size();
    const auto [parsedTo, error] = std::from_chars(text.data(), end, id);
    // The second test refuses leftovers: "12a" parses as 12 but stops before the end. An empty
    // piece or a number too large for int sets the error code.
    if (error != std::errc() || parsedTo != end) throw Base::FormatError("A booster id is not a whole number");
    return id;
}

std::vector<int> ParseBoosters(std::string_view text) {
    std::vector<int> boosters;
    // Blank text means no boosters. Without this the loop would see one empty piece and throw.
    if (Trim(text).empty()) return boosters;
    // For "3|7" the pieces start at 0 and 2, and the next start, 4, is past the size of 3. The
    // "<=" matters for "3|": the empty piece after the bar is still visited, and so rejected.
    for (std::size_t start = 0; start <= text.size();) {
        const std::string_view piece = text.substr(start, text.find('|', start) - start);
        boosters.push_back(ParseBoosterId(Trim(piece)));
        start += piece.size() + 1;
    }
    return boosters;
}

}  // namespace

GameplayBridge::GameplayBridge(Velmor::IVelmorLogger& logger, IRoomPropertiesContainerApi& roomPropertiesContainerApi,
                               ISendManagerApi& sendManagerApi, IRoomContextApi& roomApi,
                               Velmor::ITaskScheduler& taskScheduler, IStorageContainer& storageContainer)
    : _roomPropertiesContainer(roomPropertiesContainerApi),
      _roomContext(roomApi),
      _room(std::make_unique<Room>(logger, sendManagerApi, taskScheduler, storageContainer)) {}

// Defined here because the header only declares Room, and unique_ptr needs the complete type to
// delete it.
GameplayBridge::~GameplayBridge() = default;

void GameplayBridge::Start() {
    // Held until the end, so tasks started below can't run against a half-started room.
    const auto lock = _room->Scheduler.Lock();
    _room->ServerTime.Start();
    const std::optional<int> gameParametersId =
        _roomPropertiesContainer.GetRoomProperty(RoomProperty::GameParametersId);
    SetUpGameModeData(Base::Required(gameParametersId, "room property GameParametersId"));
    // SetUpGameModeData only logs when it finds no parameters or map. This check is what then
    // stops the start with an error.
    if (Base::Required(_room->Parameters.GameParameters(), "game parameters").AddOtherPlayers) _roomContext.Open();
    _countDownTimer = _room->Tables.Parameter(GlobalParameterNames::LobbyCountdown);

    const UpdateSendAction broadcast = [&sendManager = _room->SendManager](const Velmor::EventBase& event) {
        sendManager.SendToAll(event);
    };
    _room->CharacterUpdates.Start(kBroadcastIntervalMs, broadcast);
    _room->DeadCharacterUpdates.Start(kBroadcastIntervalMs, broadcast);
    _room->PlayerUpdates.Start(kBroadcastIntervalMs, broadcast);
    _room->SceneObjectUpdates.Start(kBroadcastIntervalMs, broadcast);
    _room->Loot.Start();
    StartGame();
}

void GameplayBridge::ProcessNewPlayer(const Base::Guid& sessionId, const Velmor::PropertyDictionary& properties) {
    const auto lock = _room->Scheduler.Lock();
    // The 1 is the player now joining: with a maximum of 8 and 7 present, the room closes as the
    // eighth comes in.
    if (_room->Players.GetPlayersCount() + 1 >= _room->Tables.Parameter(GlobalParameterNames::MaxPlayers))
        _roomContext.Close();

    // A missing text property reads as empty, which passes the length checks and gives no
    // boosters.
    const auto text = [&](std::uint8_t key) { return Velmor::GetString(properties, key).value_or(""); };
    const int backendId = Velmor::GetInt(properties, JoinProperty::BackendId);
    std::string playerId = text(JoinProperty::PlayerId);
    std::string nickname = text(JoinProperty::Nickname);
    // Runs before the strings are moved away. Like a bad booster list, a bad identity throws
    // before AddPlayer is entered.
    CheckIdentity(playerId, nickname);
    _room->Players.AddPlayer(sessionId, backendId, ParseBoosters(text(JoinProperty::BoostersList)), std::move(playerId),
                             std::move(nickname));
}

void GameplayBridge::ProcessPlayerDisconnected(const Base::Guid& sessionId, const Velmor::Payload& /*reasonPayload*/) {
    const auto lock = _room->Scheduler.Lock();
    const PlayerPtr player = _room->Players.GetPlayer(sessionId);
    // A session without a player, such as one reported twice, ends here.
    if (!player) return;
    _room->Players.RemovePlayer(sessionId);

    for (const CharacterPtr& character : _room->Characters.GetCharacters()) {
        if (character->PlayerIndex() != player->PlayerIndex()) continue;
        // Goes round the damage manager, so nobody is rewarded for a departure. The death is
        // recorded while the character is still in the repository.
        _room->DeadCharacters.RecordDeath(*character, nullptr, DeadReason::Disconnect);
        _room->Characters.Remove(character->CharacterIndex());
    }
    if (_room->Players.GetAllHumanPlayers().empty()) _roomContext.Close();
}

void GameplayBridge::ProcessMessage(const Velmor::MessageBase& message, const Base::Guid& sessionId) {
    const auto lock = _room->Scheduler.Lock();
    _room->Messages.ProcessMessage(message, sessionId);
}

bool GameplayBridge::IsGameFinished() {
    const auto lock = _room->Scheduler.Lock();
    // Without the grace period a new room would count as finished before anyone could join. An
    // empty room gives false at 9 seconds and true at 10.
    return _room->ServerTime.GetCurrentServerTime() >= kGracePeriod && _room->Players.GetAllHumanPlayers().empty();
}

void GameplayBridge::Post(std::function<void()> work) {
    {
        const std::scoped_lock lock(_postedMutex);
        _posted.push_back(std::move(work));
    }
    // Scheduled after the push, so that a run always follows the piece. An earlier run may already
    // have taken it, in which case this one finds the queue empty and returns.
    _room->Scheduler.ScheduleOnceOnNow(Velmor::Action([this] { RunPosted(); }));
}

// Each run takes whatever waits, one piece at a time, so the pieces keep their order however the runs fall.
void GameplayBridge::RunPosted() {
    for (;;) {
        std::function<void()> work;
        {
            const std::scoped_lock lock(_postedMutex);
            if (_posted.empty()) return;
            // Moved out so that the mutex is free while the piece runs: the work may itself call
            // Post, which would otherwise deadlock, and other posting threads need not wait for
            // it.
            work = std::move(_posted.front());
            _posted.pop_front();
        }
        // Caught for each piece, so one failure doesn't hold back those queued behind it.
        try {
            work();
        } catch (const std::exception& error) {
            _room->Logger.Error(std::string("A room's posted work failed: ") + error.what());
        }
    }
}

void GameplayBridge::Cleanup() {
    const auto lock = _room->Scheduler.Lock();
    _room->CharacterUpdates.Stop();
    _room->Control.Stop();
    _room->GameMode.Stop();
    // Also ends tasks that get no Stop of their own here, such as the other three broadcasts.
    _room->Scheduler.RemoveAll();
    _room->Bots.Stop();
    _room->LifeTimer.Stop();
}

void GameplayBridge::SetUpGameModeData(int gameParametersId) {
    const auto storage = _room->Tables.Storage();
    const auto gameParameters = storage->GameParameters[gameParametersId];
    if (!gameParameters) {
        return _room->Logger.Error(
            fmt::format("RoomData init error: no GameParameters for parameters {}", gameParametersId));
    }
    // Every mode plays on the first map, as the client assumes.
    const auto map = storage->Maps.begin();
    if (map == storage->Maps.end()) return _room->Logger.Error("RoomData init error: no map ");

    // Both lookups have succeeded by now, so a failure leaves neither the parameters nor the map
    // set.
    _room->Parameters.SetGameParameters(*gameParameters);
    _room->Parameters.SetMap(*map);
}

void GameplayBridge::StartGame() {
    // Keeps a repeated start from spawning the animals a second time.
    if (_room->GameMode.GetGameModeData().Status == GameStatus::Started) return;
    _room->GameMode.Start(kGameModeIntervalMs);
    _room->GameMode.SwitchStatus(GameStatus::Started);
    _room->Collections.SpawnAllAiCharacters();
    _room->Control.Start();
    _room->LifeTimer.Start();
}

}  // namespace Shared::Gameplay

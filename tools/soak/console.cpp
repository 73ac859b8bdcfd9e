#include "tools/soak/console.h"

#include <fmt/format.h>

#include "tools/tour/battle_player.h"

namespace Soak {
namespace {

const Tour::Driver::Texts kExpected{
    // The room went on while a player was joining it.
    "already spawned!",
    "GetCharacterResponse error",
    // A newcomer's score came before its ram, and the leaderboard skipped it until the next refresh.
    "Not found player index for character index",
    // The server is gone, or its answer is late.
    "Ping timeout",
    "Couldn't connect to server",
    "Connect error: Client disconnected",
    "Connect error: _route is null",
    "Connection lost on",
    "Server peer is null",
    "not in room",
    "A task was canceled.",
    // The attacker's screen showed its target where the lost and late moves had left it, farther behind than the room
    // allows; the attacker asks again a second later.
    "m from where it is",
    // So the start-up fails.
    "Server time is null!",
    "Service initialization fail: [RoomFlowController]",
    "Gameplay services initialization error",
};

}  // namespace

void RequireNoStrangeErrors(Tour::Driver& driver) {
    Tour::Driver::Texts expected = Tour::BattlePlayer::kLostRaces;
    expected.insert(expected.end(), kExpected.begin(), kExpected.end());
    const Tour::Driver::Texts errors = Tour::BattleDriver(driver).BattleErrors(std::move(expected));
    if (!errors.empty()) throw Base::Error(fmt::format("Unexpected errors:\n{}", fmt::join(errors, "\n")));
    driver.Log().Clear();
}

}  // namespace Soak

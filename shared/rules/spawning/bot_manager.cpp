/*
 * Adds bots of randomly chosen configurations and, on a periodic tick, gives each bot that lacks
 * one a human player to drive it. The choice is kept in a map here and passed on to the player
 * repository; the tick compares the two to notice a driver that has gone.
 */
#include "shared/rules/spawning/bot_manager.h"

#include <fmt/core.h>

namespace Shared::Gameplay {

using namespace Data;

Base::Task<> BotManager::AddBots(int count) {
    // Held to the end, because `configs` points into this storage and the host may replace it.
    const auto storage = _catalogue.Storage();
    std::vector<const BotConfig*> configs;
    for (const BotConfig& config : storage->BotConfigs) configs.push_back(&config);
    if (configs.empty()) co_return;
    // Each draw is independent, so several bots can share a configuration. A count of zero or less
    // adds none.
    for (int added = 0; added < count; ++added) AddBot(*configs[_rnd.Next(static_cast<int>(configs.size()))]);
}

void BotManager::Start(int tickIntervalMs, bool spawnOneByOne) {
    _botManagerTickTask = _taskScheduler.ScheduleOnInterval([this, spawnOneByOne] { Tick(spawnOneByOne); }, 0,
                                                            tickIntervalMs, /*shortLiving=*/true);
}

void BotManager::Stop() {
    _taskScheduler.Remove(_botManagerTickTask);
}

void BotManager::AddBot(const BotConfig& config) {
    constexpr int kHighestNumber = 10000;
    _players.AddBot(fmt::format("Bot_{}", _rnd.Next(kHighestNumber + 1)), config.CharacterId);
}

void BotManager::Tick(bool spawnOneByOne) {
    if (_gameModeManager.GetGameModeData().Status != GameStatus::Started) return;
    const std::vector<int> humans = _players.GetHumanPlayerIndexes();
    if (humans.empty()) return;

    for (const PlayerPtr& bot : _players.GetAllBotPlayers()) {
        if (spawnOneByOne && bot->Status() != ClientStatus::Playing) return;
        // A bot keeps its driver while that player remains. With humans 3 and 7, player 3 gets the
        // bots; once 3 is gone, the next tick hands them to 7.
        if (HasHumanController(bot->PlayerIndex())) continue;
        _controlledBy[bot->PlayerIndex()] = humans.front();
        _players.UpdateControlledBy(bot->PlayerIndex(), humans.front());
    }
}

bool BotManager::HasHumanController(int botIndex) const {
    const auto found = _controlledBy.find(botIndex);
    // A bot never assigned and a driver no longer in the repository both end as null, and so count
    // as having no controller.
    const PlayerPtr controller = found == _controlledBy.end() ? nullptr : _players.GetPlayer(found->second);
    return controller && !controller->IsBot();
}

}  // namespace Shared::Gameplay

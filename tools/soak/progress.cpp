/*
 * Gathers a player's progress from the running game and writes it as one line, so that two states
 * can be compared as text. The buildings come from the device's settings, the rest from the game's
 * services.
 */
#include "tools/soak/progress.h"

#include <fmt/format.h>

#include "client/meta/buildings/building_service.h"
#include "client/network/backend/player_storage.h"
#include "client/services/economy/hammer_currency_provider.h"
#include "client/services/stages/current_stage_provider.h"
#include "shared/model/profile/player.h"

namespace Soak {

using namespace Code::Services;

Progress Progress::Of(const Tour::Driver& driver) {
    const auto player = driver.Service<Code::Network::IClientPlayerStorage>().Get();
    // Initialisers run in order, so the profile passes `Required` before the next one reads
    // through the pointer.
    return {.PlayerId = Base::Required(player, "The player's profile").StringId,
            .Nickname = player->NickName,
            .Stage = driver.Service<ICurrentStageProvider>().Get(StageType::Raw),
            .Hammers = driver.Service<IHammerCurrencyProvider>().Amount(),
            .Buildings = driver.Device().Settings.GetString(Code::Meta::BuildingService::kBuiltIndexesKey)};
}

std::string Progress::ToString() const {
    return fmt::format("{} ({}) at stage {} with {} hammers and buildings [{}]", Nickname, PlayerId, Stage, Hammers,
                       Buildings);
}

}  // namespace Soak

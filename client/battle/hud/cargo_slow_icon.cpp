/*
 * Picks the icon that matches the character's current slow level. OnCreate indexes the configured
 * list by level, and Refresh looks the level up there. Nothing is polled, so a change of level
 * shows only after a call to Refresh.
 */
#include "client/battle/hud/cargo_slow_icon.h"

#include "client/battle/stats/player_character_stats_provider.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"

namespace Code::Battle {

void CargoSlowIcon::CargoSlowLevelInfo::Describe(Engine::Schema<CargoSlowLevelInfo>& schema) {
    schema.Field("slowLevel", &CargoSlowLevelInfo::SlowLevel).Field("icon", &CargoSlowLevelInfo::Icon);
}

void CargoSlowIcon::Describe(Engine::Schema<CargoSlowIcon>& schema) {
    schema.Field("_icon", &CargoSlowIcon::_icon)
        .Field("_infos", &CargoSlowIcon::_infos)
        .Inject(&CargoSlowIcon::_playerCharacterStatsProvider);
}

void CargoSlowIcon::OnCreate() {
    // Refresh searches this map, not the list, so it finds no icon before this has run.
    for (const CargoSlowLevelInfo& info : _infos) _infoBySlowLevel.Add(info.SlowLevel, info);
}

void CargoSlowIcon::Refresh() {
    if (const auto* info = _infoBySlowLevel.Find(_playerCharacterStatsProvider->CargoSlowLevel()))
        _icon->SetSprite(info->Icon);
}

}  // namespace Code::Battle

/*
 * Declares a marker that adds only a target lookup to MarkerBase; when the lookup runs and where
 * the icon goes are settled in the base.
 */
#pragma once

#include "client/battle/markers/marker_base.h"
#include "engine/container/injected.h"

namespace Code::Battle {

class ICharacterManager;
class IPlayerCharacterStatsProvider;

/// Points at whoever attacked the own character last.
class RevengeMarker final : public MarkerBase {
public:
    static void Describe(Engine::Schema<RevengeMarker>& schema);

private:
    void UpdateInfo() override;

    Engine::Injected<IPlayerCharacterStatsProvider> _playerCharacterStatsProvider;
    Engine::Injected<ICharacterManager> _characterManager;
};

}  // namespace Code::Battle

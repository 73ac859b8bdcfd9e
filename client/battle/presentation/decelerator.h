#pragma once

#include <optional>

#include "client/battle/character/character_component.h"
#include "engine/data/data_event.h"

namespace Code::Services {
class IVibrationService;
}

namespace Code::Battle {

class IMyRoomInfoProvider;
class IPlayerCharacterStatsProvider;

/// Changes the own character's speed for a while. On another player's character it does nothing.
class Decelerator final : public CharacterComponent {
public:
    static void Describe(Engine::Schema<Decelerator>& schema);

    CharacterComponentType Type() const override { return CharacterComponentType::Decelerator; }

    /// Multiplies the speed by `1 - slowPercent` for `duration` seconds, in place of any change that is running.
    void SlowDown(float slowPercent, float duration);

private:
    void OnDeactivate() override { Restore(); }
    void Update() override;

    void Restore();

    Engine::Injected<IPlayerCharacterStatsProvider> _stats;
    Engine::Injected<Services::IVibrationService> _vibrationService;
    Engine::Injected<IMyRoomInfoProvider> _myRoomInfoProvider;
    Engine::DataEvent<> _onPositiveSpeed;
    Engine::DataEvent<> _onNegativeSpeed;

    /// Absent at the usual speed.
    std::optional<float> _slowdownEndTime;
};

}  // namespace Code::Battle

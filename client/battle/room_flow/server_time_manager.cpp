/*
 * Estimates the room's clock from one stamp of the server and the local time passed since.
 * `Initialize` must come first, as it sets both starting points.
 */
#include "client/battle/room_flow/server_time_manager.h"

#include "client/services/values/global_parameters.h"
#include "engine/container/container.h"

namespace Code::Battle {

void ServerTimeManager::Describe(Engine::Schema<ServerTimeManager>& schema) {
    schema.Inject(&ServerTimeManager::_globalParameterProvider);
}

void ServerTimeManager::Initialize(float firstTimeStamp) {
    _firstTimeStamp = firstTimeStamp;
    _gameStartTime = Base::Time::UtcNow();
}

float ServerTimeManager::GetServerTimeWithRenderDelay() const {
    const auto elapsed = static_cast<float>(Base::TotalMilliseconds(Base::Time::UtcNow() - _gameStartTime));
    const int renderDelay =
        _globalParameterProvider->GetParameter<int>(Services::GlobalParameterNames::RENDER_DELAY_MS);
    // A stamp of 5000, 1200 ms elapsed and a delay of 100 give 6100.
    return _firstTimeStamp + elapsed - static_cast<float>(renderDelay);
}

}  // namespace Code::Battle

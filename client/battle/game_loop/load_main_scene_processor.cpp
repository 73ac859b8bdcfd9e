/*
 * Delays the way out of a battle for an interstitial ad when one is due and ready.
 */
#include "client/battle/game_loop/load_main_scene_processor.h"

#include "client/services/ads/ad_network_manager.h"
#include "client/services/stages/current_stage_provider.h"
#include "engine/engine.h"

namespace Code::Battle {

namespace {
constexpr int kStagesPerAd = 3;
}

void LoadMainSceneProcessor::Describe(Engine::Schema<LoadMainSceneProcessor>& schema) {
    schema.Inject(&LoadMainSceneProcessor::_currentStageProvider, &LoadMainSceneProcessor::_adNetworkManager);
}

Base::Task<> LoadMainSceneProcessor::BeforeLoadMainScene() {
    // Stage 6 goes on to the ad, stage 7 returns here.
    if (_currentStageProvider->Get(Services::StageType::Raw) % kStagesPerAd != 0) co_return;
    try {
        const char* const unit = Services::AdNetworkManager::INTERSTITIALS_PLACEMENT_ID;
        if (_adNetworkManager->IsReady(unit)) co_await _adNetworkManager->TryShowAd(unit, "leave_from_battle");
    } catch (const std::exception& error) {
        // Caught so that a failed ad does not end GameFinishService::Leave before it loads the
        // farm.
        Base::Log::Error("Ad Fail: {}", error.what());
    }
}

}  // namespace Code::Battle

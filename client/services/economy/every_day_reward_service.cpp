/*
 * Remembers the UTC date of the last claim as text in the settings store and compares it with
 * today's.
 */
#include "client/services/economy/every_day_reward_service.h"

#include "engine/engine.h"
#include "platform/settings/settings_store.h"

namespace Code::Services {
namespace {

// "dayly" is how players' saves spell it.
constexpr std::string_view kLastClaimDayKey = "last_dayly_reward_claim_day";

}  // namespace

void EveryDayRewardService::Describe(Engine::Schema<EveryDayRewardService>& schema) {
    schema.Inject(&EveryDayRewardService::_store);
}

bool EveryDayRewardService::CanClaim() const {
    // Compares days, not hours: after a claim at 23:59 UTC the next is possible a minute later.
    return _store->GetString(kLastClaimDayKey) != Base::Time::UtcNow().ToIsoDate();
}

void EveryDayRewardService::OverwriteDate() {
    _store->SetString(kLastClaimDayKey, Base::Time::UtcNow().ToIsoDate());
}

}  // namespace Code::Services

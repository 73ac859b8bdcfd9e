/*
 * Stands in for a social network: it initialises after a wait, and a login completes with an
 * error.
 */
#include "platform/kits/social_kit.h"

#include "platform/kits/later.h"

namespace Platform {

void OfflineSocialKit::Initialize(std::function<void()> onInitialized, std::function<void(bool)> /*onGameVisibility*/) {
    FinishInitialization(std::move(onInitialized));
}

Base::Task<> OfflineSocialKit::FinishInitialization(std::function<void()> onInitialized) {
    co_await Later();
    // Set before the callback, which may ask `IsInitialized`.
    _isInitialized = true;
    // Calling an empty `std::function` would throw.
    if (onInitialized) onInitialized();
}

Base::Task<SocialLoginResult> OfflineSocialKit::LogInWithReadPermissions(std::vector<std::string> /*permissions*/) {
    return Base::Completed(SocialLoginResult{.Error = "Social login is not available on this platform"});
}

}  // namespace Platform

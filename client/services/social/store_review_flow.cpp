/*
 * Opens the store's review dialog in two steps, a request and then a launch that uses the
 * information the request returned. Each step yields an operation object that is polled until it
 * is done, and a failure in either gives false. Systems whose description shows too low an API
 * level are turned away before the kit is called.
 */
#include "client/services/social/store_review_flow.h"

#include "base/text.h"
#include "engine/engine.h"
#include "platform/application/application.h"
#include "platform/kits/review_kit.h"

namespace Code::Services {
namespace {

constexpr std::chrono::milliseconds kPollPeriod{10};

/// The number of the first word such as "API-21"; -1 when there is none.
int ApiLevelOf(std::string_view operatingSystem) {
    constexpr std::string_view kPrefix = "API-";
    // "OS 11 / API-30 (x)" gives 30; a word whose remainder is not a number is passed over.
    for (const std::string& word : Base::Split(operatingSystem, " ")) {
        if (!word.starts_with(kPrefix)) continue;
        if (const auto level = Base::ParseNumber<int>(word.substr(kPrefix.size()))) return *level;
    }
    return -1;
}

}  // namespace

void StoreReviewFlow::Describe(Engine::Schema<StoreReviewFlow>& schema) {
    schema.Inject(&StoreReviewFlow::_reviewManager, &StoreReviewFlow::_application);
}

Base::Task<bool> StoreReviewFlow::TryOpen() {
    // The -1 for a description without a level also falls below the minimum.
    if (ApiLevelOf(_application->OperatingSystem()) < RATE_US_ANDROID_API_LEVEL) co_return false;
    const auto request = _reviewManager->RequestReviewFlow();
    if (!co_await Succeeds(request)) co_return false;
    co_return co_await Succeeds(_reviewManager->LaunchReviewFlow(request->Info));
}

// Taking the pointer by value keeps the operation alive while the coroutine is suspended between
// polls.
Base::Task<bool> StoreReviewFlow::Succeeds(std::shared_ptr<const Platform::ReviewOperation> operation) {
    while (!operation->IsDone) co_await Base::Time::Delay(kPollPeriod);
    co_return operation->Error == Platform::ReviewErrorCode::NoError;
}

}  // namespace Code::Services

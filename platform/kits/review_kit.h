#pragma once

#include <memory>
#include <string>

namespace Platform {

enum class ReviewErrorCode { NoError = 0, StoreNotFound = 1, RequestFailed = 2, LaunchFailed = 3 };

/// The store's leave to show its dialog once.
struct ReviewInfo {
    std::string Token;
};

/// A step of the review flow, to be polled until it is done.
struct ReviewOperation {
    bool IsDone = false;
    ReviewErrorCode Error = ReviewErrorCode::NoError;
    ReviewInfo Info;  ///< The result of a request.
};

/// The store's in-app review dialog. Main thread only.
class IReviewKit {
public:
    virtual ~IReviewKit() = default;

    virtual std::shared_ptr<const ReviewOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

/// The kit of a platform without a store.
class StorelessReviewKit final : public IReviewKit {
public:
    std::shared_ptr<const ReviewOperation> RequestReviewFlow() override { return _refusal; }
    std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const ReviewInfo&) override { return _refusal; }

private:
    std::shared_ptr<const ReviewOperation> _refusal =
        std::make_shared<ReviewOperation>(ReviewOperation{.IsDone = true, .Error = ReviewErrorCode::StoreNotFound});
};

}  // namespace Platform

#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Platform {
class IApplication;
class IReviewKit;
struct ReviewOperation;
}  // namespace Platform

namespace Code::Services {

/// The store's own review dialog, on systems that have one.
class IStoreReviewFlow {
public:
    virtual ~IStoreReviewFlow() = default;

    /// True when the dialog was launched.
    virtual Base::Task<bool> TryOpen() = 0;
};

class StoreReviewFlow final : public Engine::Component, public IStoreReviewFlow {
public:
    static constexpr int RATE_US_ANDROID_API_LEVEL = 21;

    static void Describe(Engine::Schema<StoreReviewFlow>& schema);

    Base::Task<bool> TryOpen() override;

private:
    /// Waits for the operation to end.
    Base::Task<bool> Succeeds(std::shared_ptr<const Platform::ReviewOperation> operation);

    Engine::Injected<Platform::IReviewKit> _reviewManager;
    Engine::Injected<Platform::IApplication> _application;
};

}  // namespace Code::Services

/*
 * Wraps the social kit twice: SocialService offers login and logout as tasks, and SocialSdkInit
 * starts the kit when its scene component is created. Both check whether the kit is initialized
 * before they initialize it. The kit answers through callbacks, which SocialService turns into an
 * awaitable result and SocialSdkInit uses to activate the app and set the time scale.
 */
#include "client/services/social/social_service.h"

#include "base/text.h"
#include "engine/engine.h"
#include "platform/kits/social_kit.h"

namespace Code::Services {
namespace {

// One element: the kit splits it.
constexpr const char* kReadPermissions = "public_profile,email,user_friends";

}  // namespace

void SocialService::Describe(Engine::Schema<SocialService>& schema) {
    schema.Inject(&SocialService::_kit);
}

Base::Task<bool> SocialService::Initialize() {
    if (IsInitialized()) return Base::Completed(true);
    // Both callbacks hold a copy of this source, and whichever comes first completes the task.
    const Base::CompletionSource<bool> answered;
    _kit->Initialize([answered] { answered.TrySetResult(true); },
                     [answered, &kit = *_kit](bool isGameShown) {
                         Base::Log::Error("SOCIAL SDK HIDDEN: {}, INITED: {}", Base::FlagText(isGameShown),
                                          Base::FlagText(kit.IsInitialized()));
                         // The result is true here as well, so it says that the kit has answered,
                         // not that it is ready; IsInitialized tells that.
                         answered.TrySetResult(true);
                     });
    return answered.GetTask();
}

bool SocialService::IsLoggedIn() const {
    return _kit->IsLoggedIn();
}

bool SocialService::IsInitialized() const {
    return _kit->IsInitialized();
}

Base::Task<Result> SocialService::Login() {
    Base::Log::Error("SOCIAL TRY TO LOG IN");
    if (IsLoggedIn()) co_return Result::Success();

    const Platform::SocialLoginResult login = co_await _kit->LogInWithReadPermissions({kReadPermissions});
    // An error is reported ahead of a cancellation, and the token is looked at only when there is
    // neither.
    if (!login.Error.empty()) co_return Result::Fail(login.Error);
    if (login.Cancelled) co_return Result::Fail("Cancelled");

    _userId = Base::Required(login.AccessToken, "The login's access token").UserId;
    Base::Log::Error("[]Logged in. UserId: {}", _userId);
    co_return Result::Success();
}

void SocialService::Logout() {
    if (IsLoggedIn()) _kit->LogOut();
}

Base::Task<> SocialService::Invite(std::function<void()> /*callback*/) {
    // The login's result is dropped, so a failed or cancelled login ends the task normally.
    if (!IsLoggedIn()) co_await Login();
}

void SocialSdkInit::Describe(Engine::Schema<SocialSdkInit>& schema) {
    schema.Inject(&SocialSdkInit::_kit);
}

void SocialSdkInit::OnCreate() {
    if (_kit->IsInitialized()) {
        Base::Log::Error("Social: Already initialized, signal an app activation App Event");
        _kit->ActivateApp();
        return;
    }
    Base::Log::Error("Social: Initialize the Social SDK");
    // The kit may answer after this component is gone, so the callbacks hold a reference that they
    // test before use.
    const Engine::Ref<SocialSdkInit> self(this);
    _kit->Initialize(
        [self] {
            if (self) self->OnKitInitialized();
        },
        [self](bool isGameShown) {
            // A scale of 0 stops scaled time while the game is hidden, and 1 restores it.
            if (self) self->GetClock().SetTimeScale(isGameShown ? 1 : 0);
        });
}

void SocialSdkInit::OnKitInitialized() {
    // This callback alone does not prove success, so the kit's state is checked before the app is
    // activated.
    if (!_kit->IsInitialized()) {
        Base::Log::Info("Social: Failed to Initialize the Social SDK");
        return;
    }
    Base::Log::Error("Social: Signal an app activation App Event");
    _kit->ActivateApp();
}

}  // namespace Code::Services

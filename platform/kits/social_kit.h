#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/task.h"

namespace Platform {

struct SocialAccessToken {
    std::string UserId;
};

struct SocialLoginResult {
    std::string Error;  ///< Empty unless the login failed.
    bool Cancelled = false;
    std::optional<SocialAccessToken> AccessToken;
};

/// A social network's login. Main thread only; the answers come there too.
class ISocialKit {
public:
    virtual ~ISocialKit() = default;

    /// `onGameVisibility` hears when the kit's own screens hide the game (false) and show it again (true).
    virtual void Initialize(std::function<void()> onInitialized, std::function<void(bool)> onGameVisibility) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;

    virtual Base::Task<SocialLoginResult> LogInWithReadPermissions(std::vector<std::string> permissions) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void LogOut() = 0;
};

/// The kit of a platform without a social network: it starts, and every login fails.
class OfflineSocialKit final : public ISocialKit, public Base::TaskScope {
public:
    void Initialize(std::function<void()> onInitialized, std::function<void(bool)> onGameVisibility) override;
    bool IsInitialized() const override { return _isInitialized; }
    void ActivateApp() override {}

    Base::Task<SocialLoginResult> LogInWithReadPermissions(std::vector<std::string> permissions) override;
    bool IsLoggedIn() const override { return false; }
    void LogOut() override {}

private:
    Base::Task<> FinishInitialization(std::function<void()> onInitialized);

    bool _isInitialized = false;
};

}  // namespace Platform

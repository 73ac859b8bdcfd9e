#pragma once

#include <functional>
#include <string>

#include "client/services/lifecycle/initializable.h"
#include "engine/scene/component.h"

namespace Platform {
class ISocialKit;
}

namespace Code::Services {

/// The player's account on a social network. `Initialize` waits for as long as the kit takes to answer.
class ISocialService : public IInitializable {
public:
    /// Empty until a login has succeeded.
    virtual std::string UserId() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual Base::Task<Result> Login() = 0;
    virtual void Logout() = 0;
    virtual Base::Task<> Share() = 0;
};

/// Sharing and inviting are placeholders, which send nothing.
class SocialService final : public ISocialService, public Base::TaskScope {
public:
    static void Describe(Engine::Schema<SocialService>& schema);

    Base::Task<bool> Initialize() override;
    void Flush() override {}

    std::string UserId() const override { return _userId; }
    bool IsLoggedIn() const override;
    bool IsInitialized() const override;
    Base::Task<Result> Login() override;
    void Logout() override;
    Base::Task<> Share() override { return Base::Completed(); }

    Base::Task<> Invite(std::function<void()> callback);
    void ShowInviteDialog(const std::function<void()>& /*callback*/) {}

private:
    Engine::Injected<Platform::ISocialKit> _kit;
    std::string _userId;
};

/// Starts the social kit from a scene, and pauses the game while the kit's screens hide it.
class SocialSdkInit final : public Engine::Component {
public:
    static void Describe(Engine::Schema<SocialSdkInit>& schema);

private:
    void OnCreate() override;
    void OnKitInitialized();

    Engine::Injected<Platform::ISocialKit> _kit;
};

}  // namespace Code::Services

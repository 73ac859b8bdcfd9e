#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Engine {
class Button;
}
namespace Platform {
class IApplication;
}

namespace Code::Meta {

/// Makes a button start a mail to the game's support.
class SupportWidget final : public Engine::Component {
public:
    static void Describe(Engine::Schema<SupportWidget>& schema);

    void OnSupportButton() const;

private:
    void OnCreate() override;

    Engine::Ref<Engine::Button> _supportButton;
    // These three go into the address as they are, so the data holds them escaped.
    std::string _supportEmail;
    std::string _supportEmailSubject;
    std::string _supportEmailBody;

    Engine::Injected<Platform::IApplication> _application;

    Base::Connection _clicked;
};

}  // namespace Code::Meta

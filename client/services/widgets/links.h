#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Engine {
class Button;
}
namespace Platform {
class IApplication;
}

namespace Code::Services {

/// Makes a button open a web page.
class URLOpener final : public Engine::Component {
public:
    static void Describe(Engine::Schema<URLOpener>& schema);

    void SetUrl(std::string url) { _link = std::move(url); }
    /// Does nothing for an empty link.
    void OpenUrl();

private:
    void OnCreate() override;

    Engine::Ref<Engine::Button> _button;
    std::string _link = "https://ridiver.example/";
    Engine::Injected<Platform::IApplication> _application;
    Base::Connection _clicked;
};

/// A web page for data to wire to any event.
class SimpleLink final : public Engine::Component {
public:
    static void Describe(Engine::Schema<SimpleLink>& schema);

    void OpenURL();

private:
    std::string _url;
    /// For another platform's build.
    std::string _iosUrl;
    Engine::Injected<Platform::IApplication> _application;
};

}  // namespace Code::Services

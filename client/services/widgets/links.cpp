/*
 * Opens web pages through the application service, either from a button that the component
 * connects to on creation or from a method exposed to data by name.
 */
#include "client/services/widgets/links.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "platform/application/application.h"

namespace Code::Services {

void URLOpener::Describe(Engine::Schema<URLOpener>& schema) {
    schema.Field("_button", &URLOpener::_button).Field("_link", &URLOpener::_link).Inject(&URLOpener::_application);
}

void URLOpener::OnCreate() {
    // The link is read at the click, so a later `SetUrl` takes effect without connecting again.
    _clicked = _button->OnClick().Connect([this] { OpenUrl(); });
}

void URLOpener::OpenUrl() {
    if (!_link.empty()) _application->OpenUrl(_link);
}

void SimpleLink::Describe(Engine::Schema<SimpleLink>& schema) {
    schema.Field("url", &SimpleLink::_url).Field("iosUrl", &SimpleLink::_iosUrl);
    schema.Method("OpenURL", &SimpleLink::OpenURL).Inject(&SimpleLink::_application);
}

void SimpleLink::OpenURL() {
    _application->OpenUrl(_url);
}

}  // namespace Code::Services

/*
 * Turns a click into a mailto link built from the configured address, subject and body, and has
 * the platform open it.
 */
#include "client/meta/widgets/support_widget.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "platform/application/application.h"

namespace Code::Meta {

void SupportWidget::Describe(Engine::Schema<SupportWidget>& schema) {
    schema.Field("_supportButton", &SupportWidget::_supportButton)
        .Field("_supportEmail", &SupportWidget::_supportEmail)
        .Field("_supportEmailSubject", &SupportWidget::_supportEmailSubject)
        .Field("_supportEmailBody", &SupportWidget::_supportEmailBody)
        .Inject(&SupportWidget::_application);
}

void SupportWidget::OnCreate() {
    _clicked = _supportButton->OnClick().Connect([this] { OnSupportButton(); });
}

void SupportWidget::OnSupportButton() const {
    // From A, S and B this builds mailto:A?subject=S&body=B. A bare & inside the subject would end
    // it early.
    _application->OpenUrl("mailto:" + _supportEmail + "?subject=" + _supportEmailSubject +
                          "&body=" + _supportEmailBody);
}

}  // namespace Code::Meta

/*
 * Drives the popup queue and the dialog service with templates held in memory, and judges them by
 * what is on screen after a frame and by the recorded show and hide events. The fixture binds the
 * services, prepares localization before the popups and only then subscribes to their events.
 * Tests show popups by name with a queue rule, or ask for dialogs, which are popups too and come
 * through the same popup service.
 */
#include <gtest/gtest.h>

#include "client/services/localization/localization.h"
#include "client/services/popups/dialog_service.h"
#include "client/services/popups/popup_names.h"
#include "client/services/popups/popup_service.h"
#include "client/services/popups/ui_popup_service_config.h"
#include "engine/ui/ui.h"
#include "platform/net/http_client.h"
#include "tests/client/services/services_world.h"

namespace Code::Services {
namespace {

using enum PopupQueueRule;

class PopupsTest : public testing::Test, public Testing::ServicesWorld {
protected:
    PopupsTest() {
        // These names are static state that outlives the fixture, so the destructor empties them
        // again for the tests that follow.
        PopupNames::SetNames({.DialogPopup = "Dialog"});
        World.Assets().AddFile("Loc.csv", "KEY;en\ndialog_info;News\nrain;It rains");
        World.Assets().AddFile("canvas.json", R"({"Canvas": {}})");
        World.Assets().AddFile("plain.json", R"({"UiPopup": {}})");
        // Only Ok carries hidePopup, and _hideByAnyButton is off, so a click on More must leave
        // the dialog open.
        World.Assets().AddFile("dialog.json",
                               R"({"children": [{"name": "More", "Button": {}}, {"name": "Ok", "Button": {}}],
            "UiDialogPopup": {"_hideByAnyButton": false, "_buttonsInfo": [
                {"buttonName": "Button_1", "button": "Ok", "hidePopup": true}, {"buttonName": "Button_2", "button": "More"}]}})");
        Configure<IUiPopupServiceConfig, UiPopupServiceConfig>(R"({"_canvasTemplate": "canvas.json", "_popupsInfo": [
            {"_name": "A", "_template": "plain.json"}, {"_name": "B", "_template": "plain.json"},
            {"_name": "AlternativeOffer", "_template": "plain.json"}, {"_name": "Dialog", "_template": "dialog.json"}]})");
        Services().Bind<Platform::IHttpClient>().To<Platform::HttpClient>();
        Services().Bind<ILocalization, Localization>().To<Localization>();
        Services().Bind<IPopupService>().To<PopupService>();
        Services().Bind<IDialogService>().To<DialogService>();
        Get<Localization>().Initialize();
        // Selects the en column of Loc.csv, from which a localized dialog takes its title and its
        // message.
        Get<Localization>().OnLanguageChanged("en");
        Popups().Initialize();
        _listening += Popups().ShowPopUpEvent().Connect([this](const std::string& name) { _events += " +" + name; });
        _listening += Popups().HidePopupEvent().Connect([this](const std::string& name) { _events += " -" + name; });
    }
    ~PopupsTest() override { PopupNames::SetNames({}); }

    IPopupService& Popups() { return Get<IPopupService>(); }
    void Ask(const std::string& message, const std::vector<DialogButtonData>& buttons = {}) {
        // With localize off, a message reaches the dialog as written, so tests can use words that
        // are no keys in Loc.csv.
        Get<IDialogService>().ShowDialog(DialogPopupType::Info, message, buttons, /*localize=*/false);
    }
    void Click(std::string_view button) {
        Find<UiDialogPopup>().GetNode().Find(button)->GetComponent<Engine::Button>()->Click();
    }

    /// After a frame: the popups' names, or a dialog's message.
    Lines OnScreen() {
        // Shows and hides are judged only after a frame, once destroyed popups have left the
        // world.
        Step();
        Lines shown;
        for (const UiPopup* popup : World.FindComponents<UiPopup>()) {
            const auto* dialog = dynamic_cast<const UiDialogPopup*>(popup);
            // All dialogs come from one template and would share a node name, so the message tells
            // them apart.
            shown.push_back(dialog ? dialog->GetData().Message : popup->GetNode().Name());
        }
        return shown;
    }

    std::string _events;
    // Declared after _events and so destroyed before it, while the string that the handlers append
    // to still exists.
    Base::Connections _listening;
};

TEST_F(PopupsTest, PopupsTakeTurnsAndTheCanvasRestsAfterTheLast) {
    // The first A is shown at once, the second waits, and the third is dropped because an A is
    // already waiting. B ignores the queue and appears beside the first A.
    Popups().ShowPopup("A", Default);
    Popups().ShowPopup("A", SingleInQueue);
    Popups().ShowPopup("A", SingleInQueue);
    Popups().ShowPopup("B", IgnoreQueue);
    EXPECT_EQ(OnScreen(), (Lines{"A", "B"}));

    // Hides the first A and B, after which the waiting A gets its turn. HideAll therefore does not
    // empty the queue.
    Popups().HideAll(/*invokeEvents=*/true);
    EXPECT_EQ(OnScreen(), Lines{"A"}) << "the end of the first A leaves the second alone";

    // Destroying the node directly, without the service, still counts as hiding: it raises the
    // last " -A" and lets the canvas be disabled.
    Find<UiPopup>().GetNode().Destroy();
    EXPECT_EQ(OnScreen(), Lines{});
    EXPECT_EQ(_events, " +A +B -A -B +A -A");
    EXPECT_FALSE(Find<Engine::Canvas>().Enabled());
}

TEST_F(PopupsTest, APopupShownOverItsNamesakeTakesItsPlace) {
    Popups().ShowPopup("A", Default);
    Popups().ShowPopup("B", Default);
    Popups().ShowPopup("A", IgnoreQueue);

    EXPECT_EQ(OnScreen(), Lines{"A"});
    // B has been waiting behind the first A and has not been shown by the exchange of one A for
    // the other.
    EXPECT_FALSE(Popups().QueueIsEmpty());
}

TEST_F(PopupsTest, WhatIsMissingOrDoesNotFitIsLogged) {
    // C is not configured, yet its show event is raised before the template is found missing. It
    // does not block the queue either, since A is still shown after it.
    Popups().ShowPopup("C", Default);
    // An int suits neither popup: the plain one takes no configuration at all, and the dialog
    // expects DialogPopupData. Both mismatches are logged and not thrown.
    Popups().ShowConfiguredPopup("A", PopupConfig(5), Default);
    Popups().ShowConfiguredPopup("Dialog", PopupConfig(5), IgnoreQueue);

    EXPECT_EQ(_events, " +C +A +Dialog");
    EXPECT_EQ(Log.Errors(), (Lines{"[UiPopupServiceConfig] Popup info of 'C' not found!",
                                   "[PopupService] Can't instantiate popup: template is NULL!",
                                   "Can't configure unconfigurable popup UiPopup, config: int",
                                   "[UiDialogPopup] Config type mismatch: int / DialogPopupData"}));
}

TEST_F(PopupsTest, DialogsShowOneAtATimeTheOldestFirst) {
    for (const char* message : {"one", "two", "three"}) Ask(message);
    EXPECT_EQ(OnScreen(), Lines{"one"});

    Get<IDialogService>().HideActiveDialog(/*tryShowFromQueue=*/true);
    EXPECT_EQ(OnScreen(), Lines{"two"});

    // Closes "two" without calling the next dialog, so the screen stays empty although "three" is
    // still waiting.
    Get<IDialogService>().HideActiveDialog(/*tryShowFromQueue=*/false);
    EXPECT_EQ(OnScreen(), Lines{});
    // A new request sets the queue going again, but "four" has to wait behind the older "three".
    Ask("four");
    EXPECT_EQ(OnScreen(), Lines{"three"});

    // Shown past the queue, this popup leaves no dialog on screen: "three" disappears.
    Popups().ShowPopup("AlternativeOffer", IgnoreQueue);
    EXPECT_EQ(OnScreen(), Lines{"AlternativeOffer"});
}

TEST_F(PopupsTest, ButtonsCallBackAndOnlySomeClose) {
    std::string clicks;
    // The third entry names Button_2 again. The first data set for a button holds, so "Less" is
    // refused with a logged error and its callback is never reached by the clicks below.
    Get<IDialogService>().ShowDialog(DialogPopupType::Info, "rain",
                                     {{DialogButton::Button_1, "OK", [&] { clicks += "ok "; }},
                                      {DialogButton::Button_2, "More", [&] { clicks += "more "; }},
                                      {DialogButton::Button_2, "Less", [&] { clicks += "less "; }}},
                                     /*localize=*/true);
    // The call passes no title. This one is the dialog_info text of Loc.csv, chosen for the Info
    // type.
    EXPECT_EQ(Find<UiDialogPopup>().GetData().Title, "News");

    Click("More");
    EXPECT_EQ(OnScreen(), Lines{"It rains"});
    Click("Ok");
    EXPECT_EQ(OnScreen(), Lines{});
    EXPECT_EQ(clicks, "more ok ");
    EXPECT_EQ(Log.Errors(), Lines{"Set button data error: data for button Button_2 already set"});
}

}  // namespace
}  // namespace Code::Services

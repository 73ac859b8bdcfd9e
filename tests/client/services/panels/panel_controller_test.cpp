/*
 * Checks how `PanelController` opens, stacks and closes panels, and what it does with one it can't
 * find. The test panels write what happens to them into one shared list, so the order of events
 * across panels can be compared. `Load` builds a scene with an inactive `Menu` and `Dialog`, and
 * the tests then work through the returned controller. The last test runs a real panel that leads
 * to the store.
 */
#include "client/services/panels/panel_controller.h"

#include <gtest/gtest.h>

#include "client/services/panels/game_need_update_panel.h"
#include "client/services/register_types.h"
#include "engine/ui/button.h"
#include "platform/application/application.h"
#include "tests/support/recording_logger.h"
#include "tests/support/test_world.h"

namespace Code::Services {
namespace {

using Calls = std::vector<std::string>;

class Menu : public CustomPanelBase {
public:
    static void Describe(Engine::Schema<Menu>& schema) { schema.Inherit<CustomPanelBase>().Inject(&Menu::_calls); }

    // Called on the panel underneath when the one above it closes with a bag. `Get` throws if the
    // bag has no "answer", so a test that closes a stacked panel has to supply one.
    void ReceiveDataFromStack(const PanelProperties& bag) override { Note("got " + bag->Get<std::string>("answer")); }

private:
    void OnOpen() override { Note("opened"); }
    void OnClose() override { Note("closed"); }
    void Note(const std::string& what) const { _calls->push_back(Name() + ' ' + what); }

    Engine::Injected<Calls> _calls;
};
// Deriving from `Menu` makes sure that panels are told apart by their exact class and not by what
// they can be cast to.
class Dialog final : public Menu {};
// Neither registered nor placed in the scene, so opening it has to fail.
class Absent final : public Menu {};

class PanelControllerTest : public testing::Test, public Testing::TestWorld {
protected:
    PanelControllerTest() : TestWorld(Testing::TypesWith<Menu, Dialog>(RegisterTypes)) {
        Services().Bind<Calls>().ToInstance(_calls);
        Services().Bind<Velmor::IVelmorLogger>().To<Testing::RecordingLogger>();
        // Bound under both types, so the quit flag read in the last test belongs to the
        // application that the panel used.
        Services().Bind<Platform::IApplication, Platform::Application>().To<Platform::Application>();
    }

    // `third` is the JSON of one more child node; by default it's an empty node that changes
    // nothing.
    IPanelController& Load(const std::string& third = "{}") {
        LoadScene(R"({"StartSceneInstaller": {}, "PanelsProvider": {}, "PanelController": {}, "children": [
            {"name": "Menu", "active": false, "Menu": {}}, {"name": "Dialog", "active": false, "Dialog": {}}, )" +
                  third + "]}");
        return Find<PanelController>();
    }

    Calls _calls;
};

TEST_F(PanelControllerTest, StackedPanelHandsItsBagToThePanelUnderneath) {
    IPanelController& panels = Load();
    EXPECT_EQ(panels.GetCurrentPanelName(), "unknown");
    panels.Open<Menu>(false);
    const auto dialog = panels.Open<Dialog>(true).Result();
    EXPECT_FALSE(panels.IsOnTop<Menu>()) << "a derived class is another panel";
    EXPECT_TRUE(panels.Get<Menu>()->GetNode().ActiveSelf());

    dialog->Close(MakePanelProperties({{"answer", std::string("yes")}}));

    // The bag reaches `Menu` before `Dialog` notes its own closing. `Menu` isn't opened again, as
    // it stayed active underneath.
    EXPECT_EQ(_calls, (Calls{"Menu opened", "Dialog opened", "Menu got yes", "Dialog closed"}));
    EXPECT_FALSE(dialog->GetNode().ActiveSelf());
    EXPECT_TRUE(panels.IsOnTop<Menu>());
}

TEST_F(PanelControllerTest, UnstackedPanelClosesTheOpenOnesFirst) {
    IPanelController& panels = Load();
    panels.Open<Menu>(false);
    panels.Open<Dialog>(true);
    // Forgets the opening calls, so the list below starts with the unstacked `Open`.
    _calls.clear();

    panels.Open<Dialog>(false);
    // `Menu` is already closed here, yet closing it by name runs `OnClose` once more, so a panel's
    // closing code must bear being repeated.
    panels.Close<Menu>();

    EXPECT_EQ(_calls, (Calls{"Menu closed", "Dialog closed", "Dialog opened", "Menu closed"}));
}

TEST_F(PanelControllerTest, MissingPanelFailsAndLeavesTheOpenOneAlone) {
    IPanelController& panels = Load();
    const auto menu = panels.Open<Menu>(false).Result();

    EXPECT_THROW(panels.Open<Absent>(false).Result(), Base::InvalidOperationError);

    EXPECT_EQ(Log.Errors(), Calls{"Panel 'Absent' not found!"});
    // The failed `Open` must not close anything first, although an unstacked one normally clears
    // the open panels.
    EXPECT_TRUE(menu->IsOpened());
    EXPECT_TRUE(panels.IsOnTop<Menu>());
}

TEST_F(PanelControllerTest, TwoPanelsOfOneClassAreRefused) {
    // The third child brings a second `Menu`, and being inactive doesn't exempt it.
    EXPECT_THROW(Load(R"({"active": false, "Menu": {}})").Get<Menu>(), Base::ArgumentError);
}

TEST_F(PanelControllerTest, PanelKeepsTheTypedValuesItWasOpenedWith) {
    const PanelProperties bag = Load().Open<Menu>(false, {{"count", 3}}).Result()->GetPropertiesProvider();

    int value = 7;
    EXPECT_FALSE(bag->TryGetValue("other", value));
    // A failed lookup overwrites the output with a default value: the 7 becomes 0, so callers
    // can't keep a fallback in that variable.
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(bag->TryGetValue("count", value));
    EXPECT_EQ(value, 3);
    EXPECT_THROW(bag->Get<int>("other"), Base::KeyNotFoundError);
    // The type has to match exactly: the stored `int` 3 isn't converted to `float`.
    EXPECT_THROW(bag->Get<float>("count"), std::bad_any_cast);
}

TEST_F(PanelControllerTest, UpdatePanelOpensTheStoreAndQuits) {
    // The button path "." means the panel's own node, which is why the button sits beside the
    // panel in the same object.
    Load(R"({"active": false, "Button": {},
             "GameNeedUpdatePanel": {"_button": ".", "_url": "https://store.example/ridiver"}})")
        .Open<GameNeedUpdatePanel>(false);

    Find<Engine::Button>().Click();

    EXPECT_TRUE(Log.Contains("https://store.example/ridiver"));
    EXPECT_TRUE(Services().Resolve<Platform::Application>().IsQuitRequested());
}

}  // namespace
}  // namespace Code::Services

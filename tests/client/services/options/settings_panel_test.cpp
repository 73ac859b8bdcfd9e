/*
 * Drives the real settings panel through its own sliders, toggles, buttons and text field, and
 * checks what is saved, shown and reported. The fixture fills the profile and the store,
 * initialises the options and then loads a scene made from the panel's template. A test opens the
 * panel, acts on controls found by path, and usually closes it, which is when the visit is
 * reported. Saved values are read from the store or from disk, and analytics lines are taken from
 * the kit.
 */
#include "client/services/options/settings_panel.h"

#include <gtest/gtest.h>

#include "client/services/options/game_options.h"
#include "client/services/panels/panel_controller.h"
#include "client/services/social/rate_us_service.h"
#include "client/services/social/store_review_flow.h"
#include "engine/ui/input.h"
#include "engine/ui/ui.h"
#include "platform/kits/review_kit.h"
#include "tests/client/services/services_world.h"
#include "tests/support/recording_logger.h"

namespace Code::Services {
namespace {

using namespace Engine;
using namespace std::chrono_literals;

class SettingsPanelTest : public testing::Test, public Testing::ServicesWorld {
protected:
    SettingsPanelTest() {
        Configure<IGameOptionsConfiguration, GameOptionsConfiguration>("config/game_options.json");
        Services().Bind<Velmor::IVelmorLogger>().To<Testing::RecordingLogger>();
        Services().Bind<IGameOptions>().To<GameOptions>();
        Services().Bind<IRateUsService>().To<RateUsService>();
        Services().Bind<Platform::IReviewKit>().To<Platform::StorelessReviewKit>();
        Services().Bind<IStoreReviewFlow>().ToNewNode<StoreReviewFlow>();
        NewProfile().NickName = "Dolly";
        // Stored before the options are initialised, so that they load 0.8 as the effects volume;
        // the volume tests count from it.
        Store.SetFloat("effects_volume_opt", 0.8f);
        Get<IGameOptions>().Initialize();
        _root = LoadScene(R"({"StartSceneInstaller": {}, "Canvas": {}, "PanelsProvider": {}, "PanelController": {},
                              "children": [{"template": "templates/ui/settings_panel.json"}]})");
    }

    void Open() { Find<PanelController>().Open<SettingsPanel>(/*isInStack=*/true).Result(); }
    // Paths start at the window's content, so the close button, which sits beside it, is reached
    // by going one level up.
    void Close() { At<Button>("../CloseButton").Click(); }
    Node& NodeAt(const std::string& path) {
        // A path that doesn't exist fails with its own name in the message, which points at a
        // renamed node in the template.
        return Base::Required(_root->Find("SettingsPanel/Window/Content/" + path), path);
    }
    template <class T>
    T& At(const std::string& path) {
        return Base::Required(NodeAt(path).GetComponent<T>(), path);
    }

    void Rename(const std::string& name) {
        At<TextInput>("Profile/NameField").SetText(name);
        At<Button>("Profile/RenameButton").Click();
    }
    std::string Warning() {
        // An inactive warning counts as no warning, whatever text its node still holds.
        return NodeAt("Profile/Warning").ActiveSelf() ? At<Text>("Profile/Warning").GetText() : "";
    }

    Ref<Node> _root;
};

TEST_F(SettingsPanelTest, AVisitIsReportedOnlyWhenSomethingWasTouched) {
    Open();
    // The report gives the change over the visit in hundredths: 0.8 to 0.35 is -45. Music goes
    // from 0.75 to 0, which is -75 and also sets `music_off`.
    At<Slider>("Sound/Slider").SetValue(0.35f);
    At<Slider>("Music/Slider").SetValue(0);
    Close();
    EXPECT_EQ(Store.GetFloat("effects_volume_opt"), 0.35f);

    Open();
    Close();

    Open();
    // Switching there and back changes nothing in the end but still counts as touching, so this
    // visit is reported with zeros. `music_off` stays 1 because the music was muted in the first
    // visit.
    At<Toggle>("Vibration/Toggle").SetIsOn(false);
    At<Toggle>("Vibration/Toggle").SetIsOn(true);
    Close();

    EXPECT_EQ(
        Kit().Take(),
        (Lines{"settings_change name=0 sound=-45 sound_off=0 music=-75 music_off=1 rate_button=0 support_button=0",
               "settings_change name=0 sound=0 sound_off=0 music=0 music_off=1 rate_button=0 support_button=0"}));
}

TEST_F(SettingsPanelTest, IconsShowWhatWasStored) {
    Store.SetFloat("music_volume_opt", 0);
    Store.SetInt("vibration_settings", 0);
    // The options were already initialised by the fixture, so they have to be loaded again to see
    // these two values.
    Get<IGameOptions>().LoadOptions();

    Open();

    for (const auto& [row, isOn] : {std::pair{"Sound", true}, {"Music", false}, {"Vibration", false}}) {
        EXPECT_EQ(NodeAt(row).Find("Icon/On")->ActiveSelf(), isOn) << row;
        EXPECT_EQ(NodeAt(row).Find("Icon/Off")->ActiveSelf(), !isOn) << row;
    }
}

TEST_F(SettingsPanelTest, ChangesAreKeptWhenTheSceneEndsUnderTheOpenPanel) {
    Open();
    At<Slider>("Sound/Slider").SetValue(0.5f);

    // The scene goes away without `Close`, so the change must be saved on this path too, but no
    // visit is reported.
    UnloadScene(*_root);

    EXPECT_EQ(Store.GetFloat("effects_volume_opt"), 0.5f);
    EXPECT_EQ(Kit().Take(), Lines{});
}

TEST_F(SettingsPanelTest, MutingRemembersTheVolume) {
    Open();
    Find<SettingsPanel>().SwitchSound();
    EXPECT_EQ(Get<IGameOptions>().Audio().EffectsVolume().Value(), 0);
    // The second switch brings back 0.8, the volume from before muting, and not a default.
    Find<SettingsPanel>().SwitchSound();
    EXPECT_EQ(Get<IGameOptions>().Audio().EffectsVolume().Value(), 0.8f);
}

TEST_F(SettingsPanelTest, ABadNameSaysWhyAndChangesNothing) {
    Open();
    // The field takes 20 letters, and the last of the second name counts twice.
    const std::pair<std::string, std::string> cases[] = {
        {"Al", "Use at least"}, {std::string(19, 'a') + "🐑", "Use at most"}, {"Big Horn", "That name can't be used"}};
    // "Al" is too short, and the second name counts as 19 + 2 = 21 against a limit of 20. "Big
    // Horn" has a fitting length and is refused for what it contains.
    for (const auto& [name, warning] : cases) {
        Rename(name);
        EXPECT_TRUE(Warning().starts_with(warning)) << Warning();
    }
    // An empty field isn't treated as a mistake: the warning goes away and the button is locked.
    Rename("");

    EXPECT_EQ(Warning(), "");
    EXPECT_FALSE(At<Button>("Profile/RenameButton").Interactable());
    EXPECT_EQ(At<Text>("Profile/Nickname").GetText(), "Dolly");
}

TEST_F(SettingsPanelTest, TheFieldStopsAtTheLongestNameAndKeepsItsFocusThroughAPressOnTheLockedButton) {
    Open();
    Step();
    Input& input = World.System<Input>();
    input.Tap(NodeAt("Profile/NameField"));
    // The text has 24 letters and the field keeps the first 20, up to "t". As the surplus never
    // gets in, there's no warning about length.
    input.Push(TextTyped{"Abcdefghijklmnopqrstuvwx"});
    Step();
    EXPECT_EQ(At<TextInput>("Profile/NameField").GetText(), "Abcdefghijklmnopqrst");
    EXPECT_EQ(Warning(), "");

    // Control+A selects the old text, so "Al" replaces it. That is too short and locks the button,
    // yet tapping the button must not take the focus away, or "ice" would be lost.
    input.Push(KeyPressed{Key::A, /*Control=*/true});
    input.Push(TextTyped{"Al"});
    input.Tap(NodeAt("Profile/RenameButton"));
    input.Push(TextTyped{"ice"});
    Step();
    EXPECT_EQ(At<TextInput>("Profile/NameField").GetText(), "Alice");
    EXPECT_TRUE(At<Button>("Profile/RenameButton").Interactable());
}

TEST_F(SettingsPanelTest, ANameMadeAsTheWarningSaysIsTaken) {
    Open();
    Rename("Big Horn");
    ASSERT_NE(Warning(), "");
    // Letters of any alphabet count as letters.
    Rename("Барашек_Big-2");
    EXPECT_EQ(Warning(), "");
    EXPECT_EQ(At<Text>("Profile/Nickname").GetText(), "Барашек_Big-2");
}

TEST_F(SettingsPanelTest, ANameOfAllowedCharactersThatBeginsAsABotsIsToldItCantBeUsed) {
    Open();
    Rename("bot_Ann");
    EXPECT_NE(Warning().find("can't be used"), std::string::npos) << Warning();
    const Engine::TextLayout& layout = At<Text>("Profile/Warning").CurrentLayout();
    EXPECT_EQ(layout.LineCount, 1);
    // The size depends on the wording and on the template's box, so changing either may move this
    // number.
    EXPECT_EQ(layout.Size, 19) << "shrunk to fit its box";
    EXPECT_EQ(At<Text>("Profile/Nickname").GetText(), "Dolly");
}

TEST_F(SettingsPanelTest, ARenameIsSavedAtOnceAndTheNextHasToWait) {
    const auto savedName = [this] {
        // Reads the profile back from disk, so a rename that lives just in memory doesn't pass.
        Platform::SettingsStore disk = OnDisk();
        return Base::Required(Network::PlayerStorage(disk).Get(), "A saved profile").NickName;
    };
    Open();
    Rename("Woolly");
    // This second rename comes too early: it's refused with a request to wait, and the disk keeps
    // "Woolly".
    Rename("Curly");
    EXPECT_EQ(savedName(), "Woolly");
    EXPECT_TRUE(Warning().starts_with("Wait"));

    // After 31 s the waiting time is over and a rename goes through again.
    Advance(31s);
    Rename("Curly2");
    EXPECT_EQ(savedName(), "Curly2");
    Close();
    // Two renames succeeded in this visit, but `name` is a flag and stays at 1.
    EXPECT_TRUE(Kit().Take().at(0).starts_with("settings_change name=1 "));
}

TEST_F(SettingsPanelTest, RatingFallsBackToTheStorePage) {
    Open();
    At<Button>("Actions/RateUsButton").Click();
    Close();

    // The bound review kit has no store behind it, so rating opens one address instead. The rating
    // is reported at once and therefore comes before the line for the visit.
    EXPECT_EQ(Application.OpenedUrls.size(), 1);
    EXPECT_EQ(Kit().Take(),
              (Lines{"rate_us show_reason=called_manually rate_result=1 is_feedback_left=0 rate_mode=stars",
                     "settings_change name=0 sound=0 sound_off=0 music=0 music_off=0 rate_button=1 support_button=0"}));
}

}  // namespace
}  // namespace Code::Services

/*
 * Changes settings by pointer and keyboard on the real settings panel, restarts the game and
 * checks that the reopened panel shows the changes.
 */
#include <gtest/gtest.h>

#include "client/network/backend/player_storage.h"
#include "client/services/options/settings_panel.h"
#include "client/services/panels/panel_controller.h"
#include "engine/audio/audio_mixer.h"
#include "tests/client/app/game_harness.h"

namespace Code::Services {
namespace {

using namespace std::chrono_literals;

class SettingsTest : public testing::Test, public Testing::GameHarness {
protected:
    void OpenSettings() {
        Await(Service<IPanelController>().Open<SettingsPanel>(/*isInStack=*/true));
        Advance(400ms);
    }
};

TEST_F(SettingsTest, WhatThePointerChangedOutlivesQuittingWithThePanelOpen) {
    // The farm is cut down to a canvas, the panel services and the settings panel, so the test
    // needs no battle.
    ReplaceScene("farm", R"({"StartSceneInstaller": {}, "Canvas": {}, "PanelsProvider": {}, "PanelController": {},
                             "children": [{"template": "templates/ui/settings_panel.json"}]})");
    Start();
    Service<Network::IClientPlayerStorage>().Set(std::make_shared<Shared::Data::Player>());
    OpenSettings();

    // A drag of 400 to the left takes the knob to its end, so the gain is exactly 0.
    Drag(ScreenPointOf("Music/Knob"), {-400, 0});
    EXPECT_EQ(World().System<Engine::AudioMixer>().Gain(Engine::AudioGroup::Music), 0);
    Tap("Vibration/Toggle");
    Tap("NameField");
    Type("Woolly");
    Tap("RenameButton");

    // CloseButton has not been tapped yet, so the changes may not depend on closing the panel to
    // be kept.
    Restart();
    OpenSettings();

    EXPECT_EQ(TextAt("Profile/Nickname"), "Woolly");
    EXPECT_TRUE(IsShown("Music/Icon/Off"));
    EXPECT_TRUE(IsShown("Vibration/Icon/Off"));
    // Sound was never touched; it guards against one switch changing its neighbour.
    EXPECT_TRUE(IsShown("Sound/Icon/On"));
    Tap("SettingsPanel/CloseButton");
    EXPECT_FALSE(IsShown("SettingsPanel"));
    EXPECT_EQ(Errors(), Texts{});
}

}  // namespace
}  // namespace Code::Services

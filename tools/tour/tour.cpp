/*
 * Plays the game from the first start to a finished farm, then through a defeat, a lost connection
 * and the panels that nothing leads to, taking pictures on the way. The chapters share one running
 * game, one server and one album, and each relies on the stage and hammers left by the one before.
 * What a chapter claims is checked against the game, and the first claim or wait that fails ends
 * the tour with an error.
 */
#include "tools/tour/tour.h"

#include "client/battle/boss/boss_battle_controller.h"
#include "client/battle/finish/game_stats_provider.h"
#include "client/battle/panels/defeat_panel.h"
#include "client/battle/panels/return_to_menu_panel.h"
#include "client/battle/pendulum/pendulum_mini_game.h"
#include "client/battle/score/combo_service.h"
#include "client/meta/buildings/building_item.h"
#include "client/services/panels/panel_controller.h"
#include "engine/navigation/nav_surface.h"
#include "tools/dev-server/server.h"
#include "tools/tour/album.h"
#include "tools/tour/battle_player.h"
#include "tools/tour/farmer.h"
#include "tools/tour/menu_tour.h"
#include "tools/tour/photographer.h"

namespace Tour {
namespace {

using namespace Code::Battle;
using namespace std::chrono_literals;
using Code::Services::GameEndResult;
using Engine::Vector3;
using Shared::Data::CharacterType;

constexpr const char* kSingleButton = "FarmOverlayPanel/SingleButton";
constexpr const char* kOnlineButton = "FarmOverlayPanel/MultiplayerButton";
constexpr const char* kFarmButton = "GameFinishPanel/FarmButton";
// The stage constants name the stage that is next to be played, as Farmer::Stage does, not the
// last one won.
constexpr int kFirstNewAnimalStage = 3;
constexpr int kFirstBossStage = 5;
constexpr int kSecondRivalStage = 21;
/// The scripted player can lose, as anyone can.
constexpr int kTries = 10;
// Long enough for a panel to finish appearing before it is photographed or tapped.
constexpr auto kPopIn = 600ms;

// The claim completes the sentence in the error, so it is worded as what should be true.
void Require(bool holds, std::string_view claim) {
    if (!holds) throw Base::Error(fmt::format("It is not true that {}", claim));
}

Photographer::Subject Bumping(CharacterType kind) {
    // The kind is captured by value, because the subject outlives this call.
    return [kind](const Character& opponent) { return opponent.Type() == kind; };
}

/// Plays the battle to its end. `alongside` runs once a frame.
bool Wins(BattlePlayer& player, const std::function<void()>& alongside) {
    player.PlayUntil([&] {
        // Runs ahead of the answer in each frame. That answer is constantly false, so the callback
        // itself doesn't cut the battle short.
        alongside();
        return false;
    });
    return player.Outcome() == GameEndResult::Win;
}

/// With the settings open.
void Rename(Driver& game, std::string name) {
    // Typed text goes to the input that was tapped last, so the field must be tapped first.
    game.Tap("SettingsPanel/NameField");
    game.Type(std::move(name));
    game.Tap("SettingsPanel/RenameButton");
}

/// From the first start.
void JoinOnline(Driver& game, const DevServer::Server& server, std::string name) {
    // The router address has to be set before the game starts.
    game.UseServer(server);
    game.Start();
    // Start returns once the farm scene is loaded, which may be before its buttons can be reached.
    game.WaitFor("the second player's farm", [&] { return game.CanTap(kOnlineButton); });
    game.Tap("FarmOverlayPanel/SettingsButton");
    game.Advance(kPopIn);
    Rename(game, std::move(name));
    game.Tap("SettingsPanel/CloseButton");
    game.Tap(kOnlineButton);
    Farmer(game).AwaitBattle();
}

/// A new player's way through the game. Each chapter starts where the one before it ended.
class Playthrough {
public:
    // Nothing is launched yet, so the screen size and the server's address are in place for the
    // launch in Arrive.
    explicit Playthrough(const TourOptions& options) : _album(_game, options.Folder) {
        _game.Options.ScreenSize = options.Size;
        _game.UseServer(*_server);
    }

    // The order matters. Chapters up to FinishFarm build on each other's progress, and
    // LoseConnection shuts the server down, so online play has to come before it.
    void Run() {
        Arrive();
        WinFirstBattle();
        CollectPrize();
        BuyFirstBuilding();
        MeetNewAnimal();
        BeatBoss();
        PlayOnline();
        BumpRival();
        FinishFarm();
        RunOutOfTime();
        OpenUnlinkedBattlePanels();
        LoseConnection();
        TourMainMenu(_game, _album);
    }

    int PictureCount() const { return _album.Count(); }

private:
    void Arrive();
    void WinFirstBattle();
    void CollectPrize();
    void BuyFirstBuilding();
    void MeetNewAnimal();
    void BeatBoss();
    void PlayOnline();
    bool WinsBesideCompanion(BattlePlayer& player);
    void BumpRival();
    void FinishFarm();
    void RunOutOfTime();
    void OpenUnlinkedBattlePanels();
    void LoseConnection();

    /// Starts a battle, and gives the player for it.
    BattlePlayer Enter(std::string_view button);
    /// Has `play` play that battle until it returns true, going back to the farm between tries.
    void Retry(std::string_view button, const std::function<bool(BattlePlayer&)>& play);
    void WinUpTo(int stage);
    void AwaitFinishPanel();

    // Declared first, as the battle driver, the farmer and the album refer to it: it is built
    // before them and destroyed after them.
    Driver _game;
    // Optional so that LoseConnection can end the server while the game runs on.
    std::optional<DevServer::Server> _server{std::in_place};
    BattleDriver _battle{_game};
    Farmer _farmer{_game};
    Album _album;
    // Raised before each use, so the first battle gets 1 and a repeated battle gets a new number
    // rather than replaying the last one's.
    std::uint64_t _battleCount = 0;
};

void Playthrough::Arrive() {
    // Launch rather than Start, which would accept the consent panel before it could be
    // photographed.
    _game.Launch();
    _game.WaitFor("the consent panel", [this] { return _game.CanTap("GdprPanel/Accept"); });
    _game.Advance(kPopIn);
    _album.Take("consent", "The first start asks for consent");

    _game.Tap("GdprPanel/Accept");
    _game.WaitFor("the farm", [this] { return _game.CanTap(kSingleButton); });
    _game.Advance(1500ms);
    _album.Take("farm", "A new farm");
    // Switches to the far zoom, which lasts through the walk south and back until the second tap.
    _game.Tap("FarmOverlayPanel/ZoomButton");
    _game.Advance(2s);
    _album.Take("farm-far", "The new farm at its farthest zoom, every label clear of the display");
    _farmer.WalkTo({0, 0, 11});
    _game.Advance(500ms);
    _album.Take("farm-far-south", "Further south, the signs that the display would cover stand beside it");
    _farmer.WalkTo(Vector3(0));
    _game.Tap("FarmOverlayPanel/ZoomButton");
    _game.Advance(2s);

    _game.Tap("FarmOverlayPanel/SettingsButton");
    _game.Advance(kPopIn);
    _game.Tap("SettingsPanel/NameField");
    _game.Type("Maple");
    _game.Advance(100ms);
    _album.Take("name-field", "The player types a new name");
    _game.Tap("SettingsPanel/RenameButton");
    _game.Advance(kPopIn);
    _album.Take("settings", "The player picks a name in the settings");
    _game.Tap("SettingsPanel/CloseButton");
}

void Playthrough::WinFirstBattle() {
    _farmer.WalkTo(_game.NodeAt("SinglePortal").Position() + Vector3(0, 0, 0.3f));
    // No button is tapped: standing here is what starts the battle, and the picture is taken
    // before it loads.
    _game.Advance(1100ms);
    _album.Take("portal", "Standing in a portal starts a battle");

    _farmer.AwaitBattle();
    _game.Advance(1s);
    _album.Take("first-battle", "The first battle shows its goal");

    BattlePlayer player(_game, ++_battleCount);
    Photographer photographer(_game,
                              [this](const Character&) { return _game.Service<IComboService>().ComboValue() > 1; });
    // There is no second try here; losing the first battle ends the tour.
    Require(Wins(player, [&] { photographer.Watch(); }), "the first battle is won");
    _album.Add(photographer.Best(), "tussle", "A tussle keeps the combo going");
}

void Playthrough::CollectPrize() {
    constexpr float kMultiplier = 2;
    AwaitFinishPanel();
    const auto& pendulum = _game.Find<PendulumMiniGame>();
    // Read before the pendulum is stopped, to compare with what is paid out.
    const int prize = pendulum.Prize();
    // First out of the sector, then back in. The sector has then only just been entered, which
    // leaves time for the two frames and the picture before the tap. If it were enough to be
    // inside, the pendulum might be about to leave.
    _game.WaitFor("the pendulum to leave its sector", [&] { return pendulum.CalculateMultiply() != kMultiplier; });
    _game.WaitFor("the pendulum to come back", [&] { return pendulum.CalculateMultiply() == kMultiplier; });
    _game.Step(2);
    _album.Take("victory", "A win, and the pendulum that can multiply its prize");

    _game.Tap("Pendulum/StopButton");
    _game.Advance(1500ms);
    _album.Take("ad", "The stand-in for an ad");
    _farmer.SitThroughAds();
    _game.Advance(kPopIn);
    _album.Take("prize", "The prize is doubled");

    _farmer.ReturnToFarm(kFarmButton);
    // Holds because this is the first income on a new farm: a prize of 30 must leave 60 hammers.
    Require(_farmer.Hammers() == 2 * prize && _farmer.Stage() == 2, "the win pays double and opens stage 2");
}

void Playthrough::BuyFirstBuilding() {
    const auto& plot = Base::Required(_farmer.NextPlot(), "A plot");
    // Worked out beforehand, as building spends the hammers.
    const int change = _farmer.Hammers() - plot.Price();
    _farmer.Build(plot);
    _game.Advance(700ms);
    _album.Take("building", fmt::format("The first win buys the {}", plot.Name()));
    Require(_farmer.Hammers() == change, "the building costs its price");
}

void Playthrough::MeetNewAnimal() {
    // From stage 2 this takes one win, after which the farm announces the animal.
    WinUpTo(kFirstNewAnimalStage);
    Require(_game.IsShown("NpcUnlock/Card"), "a new animal is announced");
    _album.Take("new-animal", "New animals join along the way");
}

void Playthrough::BeatBoss() {
    // Stops with the boss stage still to be played, so that it can be played below under the
    // photographer's eye.
    WinUpTo(kFirstBossStage);
    BattlePlayer player = Enter(kSingleButton);
    Photographer photographer(_game, Bumping(CharacterType::Pig));
    Require(Wins(player, [&] { photographer.Watch(); }), "the first boss is beaten");
    _album.Add(photographer.Best(), "boss-battle", "Every fifth stage is a race for points against a boss");

    const auto& scene = _game.Find<BossBattleController>();
    using enum BossBattleController::BattleState;
    // The scene after the battle is followed by its state, and the fixed pauses then pick the
    // moment within that state.
    _game.WaitFor("the face-off", [&] { return scene.CurrentState() == PrepareAttack; });
    _game.Advance(1700ms);
    _album.Take("boss-face-off", "The ram paws the ground");
    _game.WaitFor("the boss to fly", [&] { return scene.CurrentState() == Flight; });
    _game.Advance(140ms);
    _album.Take("boss-flight", "The higher the score, the further the boss flies");
    AwaitFinishPanel();
    _album.Take("boss-victory", "The boss is beaten");
    _farmer.ReturnToFarm(kFarmButton);
}

void Playthrough::PlayOnline() {
    const int hammers = _farmer.Hammers();
    // Retry comes back from a win with the battle still open, so the finish panel can be awaited
    // here.
    Retry(kOnlineButton, [this](BattlePlayer& player) { return WinsBesideCompanion(player); });
    AwaitFinishPanel();
    _album.Take("online-victory", "Besting the queen wins the online battle");
    _farmer.ReturnToFarm(kFarmButton);
    Require(_farmer.Hammers() > hammers, "the online win pays");
}

bool Playthrough::WinsBesideCompanion(BattlePlayer& player) {
    // Shares the clock and console with the first game, so stepping either one steps both. It
    // lives for this try alone, and a retry starts with a new companion.
    Driver companion(&_game);
    JoinOnline(companion, *_server, "Barley");
    Require(_server->RoomCount() == 1 && _server->ConnectionCount() == 2, "both players are in one room");

    const BattleDriver theirs(companion);
    Photographer together(_game, [&](const Character&) {
        if (!theirs.IsMeAlive()) return false;
        const Vector3 apart = glm::abs(_battle.Here() - theirs.Here());
        // Side by side and nearly level, so that both fit in the picture without hiding each
        // other: 6 across and 2 deep will do, 3 across won't.
        return apart.x > 5 && apart.x < 9 && apart.z < 4;
    });
    Photographer finale(_game, Bumping(CharacterType::Queen));
    BattlePlayer second(companion, ++_battleCount);
    // The companion stays near for at least a minute of game time, even if a good picture comes
    // sooner.
    const Base::TimeSpan parting = Base::Time::Elapsed() + 1min;
    const bool isWon = Wins(player, [&] {
        together.Watch();
        finale.Watch();
        const bool hasPosed = together.HasSubject() && Base::Time::Elapsed() > parting;
        // From here the second player fights for itself. Once the two have posed this remains so;
        // when one of them is down, it lasts until both are alive again.
        if (hasPosed || !_battle.IsMeAlive() || !theirs.IsMeAlive()) return second.Act();
        // The second one tags along at first, for a picture of the two.
        const Vector3 from = theirs.Here();
        const Vector3 to = _battle.Here();
        // Stops short of the first ram, at a distance that suits the picture of the two.
        if (GroundDistance(from, to) < 7) return companion.ReleaseStick();
        // HoldStick runs no frame, so both players act in the same one, which the first player's
        // battle loop runs.
        companion.HoldStick(NextCorner(companion.Find<Engine::NavSurface>().Mesh(), from, to) - from);
    });
    // Pictures of a lost try are dropped along with their photographers.
    if (!isWon) return false;
    _album.Add(together.Best(), "online", "Online, beside a second player");
    _album.Add(finale.Best(), "queen", "A ram that has grown strong enough takes on the queen");
    return true;
}

void Playthrough::BumpRival() {
    WinUpTo(kSecondRivalStage);
    // Made outside the tries, so the best picture of a lost battle can still be used.
    Photographer photographer(_game, Bumping(CharacterType::Raw));
    Retry(kSingleButton, [&](BattlePlayer& player) { return Wins(player, [&] { photographer.Watch(); }); });
    _album.Add(photographer.Best(), "rival", "A rival can be bumped only while he is busy");
    _farmer.ReturnToFarm(kFarmButton);
}

// Alternates between building and earning: whenever the next plot is too dear, one more stage is
// won. It ends when no plot is left.
void Playthrough::FinishFarm() {
    while (const auto* plot = _farmer.NextPlot()) {
        if (_farmer.CanAfford(*plot)) {
            _farmer.Build(*plot);
            // A plot may be paid for with an ad; for the others this is a short pause.
            _farmer.SitThroughAds();
        } else {
            WinUpTo(_farmer.Stage() + 1);
        }
    }
    // The current stage hasn't been won yet: standing at stage 24 means 23 were finished.
    const int stages = _farmer.Stage() - 1;
    // The last win may have announced an animal, and its card would be in the pictures.
    if (_game.CanTap("NpcUnlock/CloseButton")) _game.Tap("NpcUnlock/CloseButton");
    _game.Tap("FarmOverlayPanel/ZoomButton");
    const struct {
        const char* Name;
        Vector3 Viewpoint;
        std::string Caption;
    } views[] = {
        {"fairground", {0, 0, 24.5f}, "The fairground, built up: market stall, greenhouse, bakery and carousel"},
        {"mill-fields", {2, 0, -22.5f}, "The mill fields, built up: barn, silo, windmill and watermill"},
        {"farmyard", {0, 0, 0}, fmt::format("The farmyard, where the farm began, finished after {} stages", stages)}};
    for (const auto& view : views) {
        _farmer.WalkTo(view.Viewpoint);
        _game.Advance(4s);
        _album.Take(view.Name, view.Caption);
    }
}

void Playthrough::RunOutOfTime() {
    const int stage = _farmer.Stage();
    // The returned player is dropped, so nobody steers and the ram stands still.
    Enter(kSingleButton);
    _game.Tap("PlayerOverlayPanel/SettingsButton");
    _game.Advance(kPopIn);
    _album.Take("battle-settings", "A battle can be left from its settings");
    _game.Tap("GameSettingsPanel/CloseButton");

    // The battle has to run out by itself, which the long limit of this wait allows for.
    AwaitFinishPanel();
    _album.Take("defeat", "Standing still loses");
    _farmer.ReturnToFarm(kFarmButton);
    Require(_farmer.Stage() == stage, "a lost stage is played again");
}

void Playthrough::OpenUnlinkedBattlePanels() {
    Enter(kSingleButton);
    auto& panels = _game.Service<Code::Services::IPanelController>();
    _game.Await(panels.Open<ReturnToMenuPanel>(/*isInStack=*/true));
    _game.Advance(kPopIn);
    _album.Take("leave-panel", "Unlinked: the question before leaving");
    _game.Tap("ReturnToMenuPanel/NoButton");

    // Nobody has died here, so the reason is supplied before the panel opens.
    _game.Service<IGameStatsProvider>().SetMyDeadReason(Shared::Data::DeadReason::Bomb);
    _game.Await(panels.Open<DefeatPanel>(/*isInStack=*/true));
    _game.Advance(1500ms);
    _album.Take("respawn-panel", "Unlinked: the offer of another life");
    _game.Tap("DefeatPanel/HomeButton");
    // The home button leads to the main menu rather than the farm, so the way back goes through
    // the menu's own button.
    _farmer.ReturnToFarm("MainPanel/FarmButton");
}

void Playthrough::LoseConnection() {
    Enter(kOnlineButton);
    // Ends the server in the middle of the battle. No later chapter may play online.
    _server.reset();
    _game.WaitFor("the disconnect panel", [this] { return _game.IsShown("DisconnectPanel"); });
    _game.Advance(kPopIn);
    _album.Take("disconnected", "The server has gone away");
    _farmer.ReturnToFarm("DisconnectPanel/FarmButton");
}

BattlePlayer Playthrough::Enter(std::string_view button) {
    _game.Tap(button);
    // The player is made once the battle is running, not while it loads.
    _farmer.AwaitBattle();
    return {_game, ++_battleCount};
}

// After a loss it returns to the farm for the next try. After a win it returns at once, and
// leaving the battle is up to the caller.
void Playthrough::Retry(std::string_view button, const std::function<bool(BattlePlayer&)>& play) {
    for (int tries = 0; tries < kTries; ++tries) {
        BattlePlayer player = Enter(button);
        if (play(player)) return;
        _farmer.ReturnToFarm(kFarmButton);
    }
    throw Base::Error(fmt::format("{} battles in a row were lost, at stage {}", kTries, _farmer.Stage()));
}

void Playthrough::WinUpTo(int stage) {
    // At stage 2, a target of 5 means three wins, each checked to move the farm on by one. If the
    // farm is already there, nothing is played.
    for (int next = _farmer.Stage() + 1; next <= stage; ++next) {
        Retry(kSingleButton, [](BattlePlayer& player) { return player.PlayToTheEnd() == GameEndResult::Win; });
        _farmer.ReturnToFarm(kFarmButton);
        Require(_farmer.Stage() == next, "a win opens the next stage");
    }
}

void Playthrough::AwaitFinishPanel() {
    // Waits longer than usual, because the battle may still have most of its time to run.
    _game.WaitFor("the finish panel", [this] { return _game.IsShown("GameFinishPanel"); }, 3min);
    _game.Advance(2s);
}

}  // namespace

void TakeTour(const TourOptions& options) {
    Playthrough playthrough(options);
    playthrough.Run();
    // Reached only if no chapter raised an error; otherwise the error goes on to the caller.
    fmt::print("The tour has passed: {} pictures are in {}\n", playthrough.PictureCount(),
               std::filesystem::absolute(options.Folder).string());
}

}  // namespace Tour

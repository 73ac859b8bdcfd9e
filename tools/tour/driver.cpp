/*
 * Plays the game frame by frame. Step is the one place where frames run: it lets web requests
 * settle, moves the shared clock once and then runs a frame of each running game whose driver is
 * in the shared table. Input is queued in the engine's input system and takes effect in a later
 * frame, so most actions push an event and then step. Nodes are found by path at the moment of
 * each call, so no lookup outlives a scene change.
 */
#include "tools/tour/driver.h"

#include <thread>

#include <fmt/format.h>

#include "engine/particles/particle_system.h"
#include "engine/ui/input.h"
#include "engine/ui/ui.h"
#include "tools/dev-server/server.h"

namespace Tour {
namespace {

// Errors() drops a captured line when it contains one of these anywhere, so each entry must be
// specific enough not to hide real errors.
constexpr std::array kRoutineErrors{"Social init: True"};
/// Well past the joystick's rim, in pixels of a screen 720 high.
constexpr float kFullDeflection = 120;

// Works from the end of the path. The node itself must match the last name, while ancestors that
// don't match are skipped. For "GdprPanel/Accept", a node Accept under Window under GdprPanel
// matches: "Accept" is taken first, Window is passed over, and GdprPanel uses up the rest.
bool Matches(const Engine::Node& node, std::string_view path) {
    const auto takeLast = [&path](const std::string& name) {
        // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole path is the
        // last name.
        const std::size_t start = path.rfind('/') + 1;
        if (path.substr(start) != name) return false;
        path = path.substr(0, start == 0 ? 0 : start - 1);
        return true;
    };
    if (!takeLast(node.Name())) return false;
    for (const Engine::Node* above = node.Parent(); above && !path.empty(); above = above->Parent()) {
        takeLast(above->Name());
    }
    return path.empty();
}

// Adds a parent before its children, so among several matches in one tree the outer one comes
// first.
void CollectMatches(Engine::Node& node, std::string_view path, std::vector<Engine::Node*>& found) {
    if (Matches(node, path)) found.push_back(&node);
    for (Engine::Node* child : node.Children()) CollectMatches(*child, path, found);
}

}  // namespace

Driver::Driver(const Driver* first) : _table(first ? first->_table : std::make_shared<Table>()) {
    _table->Players.push_back(this);
    Options.Device.DataFolder = DataFolder.Path();
    // Taken after the push, so the first player gets seed 1 and a second one beside it gets 2.
    // Players thus differ, yet alike runs repeat.
    Options.Device.RandomSeed = _table->Players.size();
    // Replies come between frames, so that a battle doesn't depend on how quickly the network thread gets to them.
    if (_table->Time) Options.Device.HttpReplies = Platform::HttpDelivery::Held;
    Options.Settings.Json = R"({"RouterUrl": "http://127.0.0.1:1"})";
}

// Starts as a manual driver and then undoes that part: without the table's time, Step sleeps
// instead of advancing a clock, and the replies set to Held before must become Prompt.
Driver::Driver(Clock clock) : Driver() {
    if (clock == Clock::Manual) return;
    _table->Time.reset();
    Options.Device.HttpReplies = Platform::HttpDelivery::Prompt;
    _table->SinceStep.Restart();
}

Driver::~Driver() {
    // Other drivers at the table keep stepping through this list, so it must not hold a driver
    // that is gone.
    std::erase(_table->Players, this);
}

void Driver::UseServer(const DevServer::Server& server) {
    const std::string settings = fmt::format(R"({{"RouterUrl": "http://127.0.0.1:{}"}})", server.HttpPort());
    // Asking for the server already in use is harmless even while the game runs; only a change of
    // address raises.
    if (IsRunning() && Options.Settings.Json != settings) throw Base::Error("The game runs with another router");
    Options.Settings.Json = settings;
}

void Driver::Launch() {
    // The assignment below would build the new game before destroying the old one, and both would
    // then be open on the same data folder.
    Quit();
    _game = std::make_unique<Code::App::Game>(Options);
}

void Driver::Start() {
    Launch();
    // The condition is checked before each frame, so the consent panel is accepted whenever it
    // turns up. Tap runs a frame of its own, which isn't counted against the limit.
    const bool hasArrived = StepUntil([this] {
        if (CanTap("GdprPanel/Accept")) Tap("GdprPanel/Accept");
        return IsLoaded("Farm");
    });
    if (!hasArrived) throw Base::Error(fmt::format("The farm was not loaded:\n{}", fmt::join(Errors(), "\n")));
}

void Driver::Quit() {
    _game.reset();
    // A new game knows of no held pointer; if this stayed true, HoldStick would leave out its
    // press.
    _holdsStick = false;
}

void Driver::Restart() {
    Quit();
    Start();
}

void Driver::ReplaceScene(const std::string& name, std::string json) {
    Options.AssetOverrides.Set("scenes/" + name + ".json", std::move(json));
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (_table->Time) {
            // What the last frame asked of a web server is answered before the clock moves, as it would be on a
            // network far quicker than a frame: a handler that reads the clock, or makes a room whose timers start
            // then, runs at the same game time in every run, however the threads are scheduled.
            for (const Driver* player : _table->Players) {
                if (player->_game) player->Device().Http.WaitUntilAnswered();
            }
            // Once for each step, however many players share the clock.
            _table->Time->Advance(kFrame);
        } else {
            // Sleeps for what is left of the frame: 15 ms after 5 ms of work. After 30 ms the
            // remainder is negative and the sleep returns at once.
            std::this_thread::sleep_for(kFrame - _table->SinceStep.Elapsed());
            _table->SinceStep.Restart();
        }
        // A frame must not create or destroy a Driver, because that would change the list during
        // this loop.
        for (const Driver* player : _table->Players) {
            if (!player->_game) continue;
            if (_table->Time) player->Device().Http.WaitUntilIdle();
            player->RunFrame(*player->_game);
        }
    }
}

// Checks before the first frame and again after the last: 10 s allow 500 frames and 501 checks. A
// limit of zero checks once and runs nothing.
bool Driver::StepUntil(const std::function<bool()>& done, Base::TimeSpan limit) {
    for (auto frames = limit / kFrame; !done(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void Driver::WaitFor(std::string_view what, const std::function<bool()>& done, Base::TimeSpan limit) {
    if (!StepUntil(done, limit)) throw Base::Error(fmt::format("Waited in vain for {}", what));
}

Engine::Node* Driver::FindNode(std::string_view path) const {
    std::vector<Engine::Node*> found;
    const std::vector<Engine::Node*> roots = World().Roots();
    // Newest scenes first, so that the first active match, or failing that the first match,
    // belongs to the newest scene that has one.
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) CollectMatches(**root, path, found);
    const auto active = std::ranges::find_if(found, &Engine::Node::ActiveInHierarchy);
    if (active != found.end()) return *active;
    return found.empty() ? nullptr : found.front();
}

Engine::Node& Driver::NodeAt(std::string_view path) const {
    return Base::Required(FindNode(path), fmt::format("The node {}", path));
}

bool Driver::IsShown(std::string_view path) const {
    const Engine::Node* node = FindNode(path);
    return node && node->ActiveInHierarchy();
}

bool Driver::CanTap(std::string_view path) const {
    Engine::Node* node = FindNode(path);
    return node && World().System<Engine::Input>().CanReach(*node);
}

std::string Driver::TextAt(std::string_view path) const {
    return Base::Required(NodeAt(path).GetComponentInChildren<Engine::Text>(), fmt::format("A text in {}", path))
        .GetText();
}

bool Driver::IsTextShown(std::string_view text) const {
    return std::ranges::any_of(World().FindComponents<Engine::Text>(),
                               [text](const Engine::Text* label) { return label->GetText() == text; });
}

bool Driver::IsPlaying(std::string_view path) const {
    const Engine::Node* node = FindNode(path);
    // A missing node means false, but a node without a particle system raises.
    return node && Base::Required(node->GetComponent<Engine::ParticleSystem>(), path).IsPlaying();
}

Engine::Vector2 Driver::ScreenPointOf(std::string_view path) const {
    return Engine::RectTransform::Of(NodeAt(path)).ScreenRect().Center();
}

void Driver::Tap(Engine::Node& node) {
    auto& input = World().System<Engine::Input>();
    if (!input.CanReach(node)) throw Base::Error(node.Path() + " is hidden, off the screen, covered or no control");
    input.Tap(node);
    Step();
}

void Driver::Press(Engine::Vector2 point) {
    // The position is remembered, so that Release lifts the pointer where it was last put.
    Push(Engine::PointerPressed{_pointer = point});
    Step();
}

void Driver::MovePointer(Engine::Vector2 point) {
    Push(Engine::PointerMoved{_pointer = point});
    Step();
}

void Driver::Release() {
    Push(Engine::PointerReleased{_pointer});
    Step();
}

void Driver::Drag(Engine::Vector2 from, Engine::Vector2 offset, Base::TimeSpan hold) {
    Press(from);
    MovePointer(from + offset);
    // Whole frames only: a hold of 50 ms runs 2, besides the one each for the press, the move and
    // the release.
    Advance(hold);
    Release();
}

void Driver::Type(std::string text) {
    Push(Engine::TextTyped{std::move(text)});
    Step();
}

void Driver::HoldStick(Engine::Vector3 direction) {
    if (!std::exchange(_holdsStick, true)) Push(Engine::PointerPressed{StickOrigin()});
    // Scales with the screen's height: 120 pixels at 720, 180 at 1080.
    const float pixels = kFullDeflection * static_cast<float>(Options.ScreenSize.y) / 720;
    // Subtracted, because the stick points opposite to the world's axes. On a 1280x720 screen the
    // origin is (512, 288), so heading along +z puts the pointer at (512, 168). The length of the
    // direction and its y don't matter.
    Push(Engine::PointerMoved{_pointer = StickOrigin() -
                                         Engine::Normalized(Engine::Vector2(direction.x, direction.z)) * pixels});
}

void Driver::ReleaseStick() {
    if (std::exchange(_holdsStick, false)) Push(Engine::PointerReleased{_pointer});
}

void Driver::Steer(Engine::Vector3 direction) {
    // The first press gets its own frame. The flag is already set by then, so HoldStick adds just
    // the move.
    if (!std::exchange(_holdsStick, true)) Press(StickOrigin());
    HoldStick(direction);
    Step();
}

void Driver::Halt() {
    if (!_holdsStick) return;
    ReleaseStick();
    Step(2);
}

void Driver::Push(Engine::InputEvent event) const {
    World().System<Engine::Input>().Push(std::move(event));
}

Driver::Texts Driver::Errors(Texts expected) const {
    expected.insert(expected.end(), kRoutineErrors.begin(), kRoutineErrors.end());
    // A copy, so filtering leaves the log as it was. The log belongs to the table, so the lines of
    // all its players are in it.
    Texts errors = Log().Errors();
    std::erase_if(errors, [&](const std::string& line) {
        return std::ranges::any_of(expected, [&](const std::string& text) { return line.find(text) != line.npos; });
    });
    return errors;
}

}  // namespace Tour

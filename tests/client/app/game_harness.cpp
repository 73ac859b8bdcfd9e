#include "tests/client/app/game_harness.h"

#include <fstream>

#include <fmt/format.h>

#include "engine/data/data.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/input.h"
#include "engine/ui/ui.h"

namespace Testing {
namespace {

constexpr std::array kRoutineErrors{"Social init: True"};

bool Matches(const Engine::Node& node, std::string_view path) {
    const auto takeLast = [&path](const std::string& name) {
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

void CollectMatches(Engine::Node& node, std::string_view path, std::vector<Engine::Node*>& found) {
    if (Matches(node, path)) found.push_back(&node);
    for (Engine::Node* child : node.Children()) CollectMatches(*child, path, found);
}

std::string ToText(const Engine::Data& data) {
    if (const auto* flag = std::get_if<bool>(&data.Value)) return fmt::to_string(*flag);
    if (const auto* number = std::get_if<double>(&data.Value)) return fmt::to_string(*number);
    if (const auto* text = std::get_if<std::string>(&data.Value)) return *text;
    return "null";
}

AnalyticsEvent ParseEvent(const std::string& line) {
    const Engine::Data record = Engine::Data::Parse(line, "analytics.jsonl");
    AnalyticsEvent event{ToText(*record.Find("event"))};
    for (const auto& [name, value] : std::get<Engine::Data::Object>(record.Find("parameters")->Value)) {
        event.Parameters.Add(name, ToText(value));
    }
    return event;
}

}  // namespace

GameHarness::GameHarness(std::shared_ptr<Table> table) : _table(std::move(table)) {
    _table->Players.push_back(this);
    Options.Device.DataFolder = DataFolder.Path();
    Options.Device.RandomSeed = _table->Players.size();
    Options.Settings.Json = R"({"RouterUrl": "http://127.0.0.1:1"})";
}

GameHarness::~GameHarness() {
    std::erase(_table->Players, this);
}

std::unique_ptr<GameHarness> GameHarness::AddPlayer() const {
    return std::unique_ptr<GameHarness>(new GameHarness(_table));
}

void GameHarness::Launch() {
    Quit();
    _game = std::make_unique<Code::App::Game>(Options);
}

void GameHarness::Start() {
    Launch();
    const bool hasArrived = StepUntil([this] {
        Engine::Node* accept = FindNode("GdprPanel/Accept");
        if (accept && World().System<Engine::Input>().CanReach(*accept)) Tap(*accept);
        return IsLoaded("Farm");
    });
    if (!hasArrived) throw Base::Error(fmt::format("The farm was not loaded:\n{}", fmt::join(Errors(), "\n")));
}

void GameHarness::Restart() {
    Quit();
    Start();
}

void GameHarness::ReplaceScene(const std::string& name, std::string json) {
    Options.AssetOverrides.Set("scenes/" + name + ".json", std::move(json));
}

void GameHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        _table->Time.Advance(kFrame);
        for (const GameHarness* player : _table->Players) {
            if (!player->_game) continue;
            player->Device().Http.WaitUntilIdle();
            player->_game->Frame();
        }
    }
}

bool GameHarness::StepUntil(const std::function<bool()>& done, Base::TimeSpan limit) {
    for (auto frames = limit / kFrame; !done(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

Engine::Node* GameHarness::FindNode(std::string_view path) const {
    std::vector<Engine::Node*> found;
    const std::vector<Engine::Node*> roots = World().Roots();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) CollectMatches(**root, path, found);
    const auto active = std::ranges::find_if(found, &Engine::Node::ActiveInHierarchy);
    if (active != found.end()) return *active;
    return found.empty() ? nullptr : found.front();
}

Engine::Node& GameHarness::NodeAt(std::string_view path) const {
    return Base::Required(FindNode(path), fmt::format("The node {}", path));
}

bool GameHarness::IsShown(std::string_view path) const {
    const Engine::Node* node = FindNode(path);
    return node && node->ActiveInHierarchy();
}

std::string GameHarness::TextAt(std::string_view path) const {
    return Base::Required(NodeAt(path).GetComponentInChildren<Engine::Text>(), fmt::format("A text in {}", path))
        .GetText();
}

bool GameHarness::IsTextShown(std::string_view text) const {
    return std::ranges::any_of(World().FindComponents<Engine::Text>(),
                               [text](const Engine::Text* label) { return label->GetText() == text; });
}

bool GameHarness::IsPlaying(std::string_view path) const {
    const Engine::Node* node = FindNode(path);
    return node && Base::Required(node->GetComponent<Engine::ParticleSystem>(), path).IsPlaying();
}

Engine::Vector2 GameHarness::ScreenPointOf(std::string_view path) const {
    return Engine::RectTransform::Of(NodeAt(path)).ScreenRect().Center();
}

void GameHarness::Tap(Engine::Node& node) {
    auto& input = World().System<Engine::Input>();
    if (!input.CanReach(node)) throw Base::Error(node.Path() + " is hidden, off the screen, covered or no control");
    input.Tap(node);
    Step();
}

void GameHarness::Press(Engine::Vector2 point) {
    World().System<Engine::Input>().Push(Engine::PointerPressed{_pointer = point});
    Step();
}

void GameHarness::MovePointer(Engine::Vector2 point) {
    World().System<Engine::Input>().Push(Engine::PointerMoved{_pointer = point});
    Step();
}

void GameHarness::Release() {
    World().System<Engine::Input>().Push(Engine::PointerReleased{_pointer});
    Step();
}

void GameHarness::Drag(Engine::Vector2 from, Engine::Vector2 offset, Base::TimeSpan hold) {
    Press(from);
    MovePointer(from + offset);
    Advance(hold);
    Release();
}

void GameHarness::Type(std::string text) {
    World().System<Engine::Input>().Push(Engine::TextTyped{std::move(text)});
    Step();
}

std::vector<AnalyticsEvent> GameHarness::Events(std::string_view name) const {
    std::vector<AnalyticsEvent> events;
    std::ifstream file(DataFolder / "analytics.jsonl");
    for (std::string line; std::getline(file, line);) {
        if (AnalyticsEvent event = ParseEvent(line); name.empty() || event.Name == name) events.push_back(event);
    }
    return events;
}

GameHarness::Texts GameHarness::EventValues(std::string_view name, const std::string& parameter) const {
    Texts values;
    for (const AnalyticsEvent& event : Events(name)) values.push_back(event.Parameters.At(parameter));
    return values;
}

GameHarness::Texts GameHarness::Errors(Texts expected) const {
    expected.insert(expected.end(), kRoutineErrors.begin(), kRoutineErrors.end());
    Texts errors = Log().Errors();
    std::erase_if(errors, [&](const std::string& line) {
        return std::ranges::any_of(expected, [&](const std::string& text) { return line.find(text) != line.npos; });
    });
    return errors;
}

}  // namespace Testing

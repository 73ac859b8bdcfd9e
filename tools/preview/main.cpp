// Draws a template or a scene into a PNG file, without the game: components that the engine doesn't know are left out.

#include <optional>

#include <CLI/CLI.hpp>

#include "base/files.h"
#include "base/manual_time.h"
#include "engine/animation/animator.h"
#include "engine/display/display.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/ui.h"

namespace {

using namespace Engine;

// The step of the manual clock for each frame after the first. One second of `--seconds` makes
// 1000 / 20 = 50 further frames.
constexpr std::chrono::milliseconds kFrame{20};

// The scene that the asset is put into. `PutOnStage` finds the canvas by the name "Canvas", and
// `Aim` needs the camera, so both nodes have to stay.
constexpr const char* kStage = R"({"children": [
    {"name": "Camera", "rotation": [45, 180, 0], "Camera": {"background": "#93CC54"}},
    {"name": "Canvas", "Canvas": {}}
]})";

// What the command line asks for. A camera field that is left empty keeps the camera's own value.
struct Options {
    std::string Asset;
    std::string Output;
    std::string AssetsFolder = Base::AssetsPath();
    std::pair<int, int> Size{1280, 720};
    std::optional<float> CameraSize;
    std::optional<std::pair<float, float>> Center;
    double Seconds = 0;
    std::vector<std::string> Shown;
    std::vector<std::string> Hidden;
    std::vector<std::pair<std::string, float>> Parameters;
    std::vector<std::string> Triggers;
    bool PlayParticles = false;
};

// Binds each option to its field by reference, so `options` has to live until the parsing is over.
// A delimiter splits one argument into values: `1920x1080` gives 1920 and 1080, each checked
// against the range, and `Speed_f=1` gives a name and a number.
void Declare(CLI::App& app, Options& options) {
    app.add_option("asset", options.Asset, "A template or a scene, such as scenes/farm.json")->required();
    app.add_option("output", options.Output, "The PNG file to write")->required();
    app.add_option("--assets", options.AssetsFolder, "The assets folder");
    app.add_option("--size", options.Size, "The window: 1920x1080")->delimiter('x')->check(CLI::Range(1, 8192));
    app.add_option("--camera", options.CameraSize, "Half the view's height in world units");
    app.add_option("--center", options.Center, "The point of the ground to look at: X,Z")->delimiter(',');
    app.add_option("--seconds", options.Seconds, "How long to let it run");
    app.add_option("--show", options.Shown, "Nodes to activate, by the end of their path")->delimiter(',');
    app.add_option("--hide", options.Hidden, "Nodes to deactivate")->delimiter(',');
    app.add_option("--set", options.Parameters, "An animator's float or bool: Speed_f=1")->delimiter('=');
    app.add_option("--trigger", options.Triggers, "An animator's trigger");
    app.add_flag("--particles", options.PlayParticles, "Play every particle effect");
}

// Goes depth first and collects every match, the root included. The slashes put in front of both
// texts make only whole names match: "Arm" finds "Body/Arm" but not "Body/LeftArm".
void CollectNamed(Node& node, const std::string& pathEnd, std::vector<Node*>& found) {
    if (('/' + node.Path()).ends_with('/' + pathEnd)) found.push_back(&node);
    for (Node* child : node.Children()) CollectNamed(*child, pathEnd, found);
}

// Keeps the order of `pathEnds`; a node that matches two of them is listed twice. An end that
// matches nothing raises, so a misspelt name can't pass unnoticed into the picture.
std::vector<Node*> Named(Node& root, const std::vector<std::string>& pathEnds) {
    std::vector<Node*> found;
    for (const std::string& pathEnd : pathEnds) {
        const std::size_t before = found.size();
        CollectNamed(root, pathEnd, found);
        if (found.size() == before) throw Base::ArgumentError("There is no node " + pathEnd);
    }
    return found;
}

// Loads the stage first, since the canvas below comes from it, then changes the template itself
// and instantiates it last. Hiding comes after showing, so a node named in both lists ends up
// inactive.
Node& PutOnStage(World& world, const Options& options) {
    world.Assets().AddFile("stage.json", kStage);
    world.LoadProject("stage.json");

    // Drops a leading "assets/", which is 7 characters long: "assets/scenes/farm.json" becomes
    // "scenes/farm.json".
    Node& original = world.Assets().Template(options.Asset.substr(options.Asset.starts_with("assets/") ? 7 : 0));
    original.SetActive(true);
    for (Node* node : Named(original, options.Shown)) {
        // Climbs to the root, so that no inactive ancestor is left above the node.
        for (; node; node = node->Parent()) node->SetActive(true);
    }
    for (Node* node : Named(original, options.Hidden)) node->SetActive(false);

    // Inactive nodes count too. Graphics without any canvas in the asset need the stage's one.
    const bool needsCanvas = original.GetComponentInChildren<Graphic>(Include::Inactive) &&
                             !original.GetComponentInChildren<Canvas>(Include::Inactive);
    // Looks at the root alone, so a widget with a canvas only deeper inside still goes under the
    // stage's canvas. A scene with a plain root and its own canvas gets no parent.
    const bool isWidget = original.GetComponent<RectTransform>() && !original.GetComponent<Canvas>();
    return world.Instantiate(original, needsCanvas || isWidget ? world.Project().Root().Find("Canvas") : nullptr);
}

void Aim(Camera& camera, const Options& options) {
    constexpr float kDistance = 50;
    if (options.CameraSize) camera.SetOrthographicSize(*options.CameraSize);
    if (!options.Center) return;
    Node& node = camera.GetNode();
    // Backs off from the ground point against the view direction, which leaves that point in the
    // middle of the view. `--center 3,4` looks at (3, 0, 4).
    node.SetPosition(Vector3(options.Center->first, 0, options.Center->second) - node.Forward() * kDistance);
}

void Animate(const Node& root, const Options& options) {
    for (Animator* animator : root.GetComponentsInChildren<Animator>()) {
        for (const auto& [name, value] : options.Parameters) animator->SetFloat(name, value);
        for (const std::string& name : options.Triggers) animator->SetTrigger(name);
    }
    if (!options.PlayParticles) return;
    for (ParticleSystem* particles : root.GetComponentsInChildren<ParticleSystem>()) particles->Play();
}

// The order matters: the registry is set up before it is moved into the world, and `PutOnStage`
// loads the camera that `Aim` dereferences. The parameters and triggers are set before the first
// frame.
void Preview(const Options& options) {
    TypeRegistry types;
    RegisterTypes(types);
    types.SkipUnknown();
    Base::ManualTime time;
    World world(options.AssetsFolder, std::move(types));
    Display display(world, {.Size = {options.Size.first, options.Size.second}, .OffScreen = true});

    Animate(PutOnStage(world, options), options);
    Aim(*Camera::Main(world), options);
    // Runs before the clock moves, so that zero seconds still give one frame to capture.
    world.Frame();
    for (auto frames = Base::FromSeconds(options.Seconds) / kFrame; frames > 0; --frames) {
        time.Advance(kFrame);
        world.Frame();
    }
    display.Capture().SavePng(options.Output);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Draws a template or a scene into a PNG file.");
    Options options;
    Declare(app, options);
    // On a bad command line or `--help` this macro returns from `main` with CLI11's own exit code;
    // later failures give 1.
    CLI11_PARSE(app, argc, argv);
    try {
        Preview(options);
        return 0;
    } catch (...) {
        Base::Log::Error("{}", Base::ErrorText());
        return 1;
    }
}

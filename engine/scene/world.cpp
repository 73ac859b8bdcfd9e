/*
 * Drives the game frame by frame and owns its scenes, systems and waiting work. Callbacks may ask
 * for scene loads, waits, ticks or destruction at any point, but such requests only join a list
 * that Frame works off at a fixed stage. Scene requests, waits, unstarted components and doomed
 * nodes are swapped out for an empty list before being walked, so additions made meanwhile don't
 * disturb the loop. Components come in through Enlist, are started before their first tick, and
 * leave the tick lists after a pass.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <cctype>

#include "base/log.h"

namespace Engine {
namespace {

std::string ScenePath(std::string name) {
    // "Farm" gives "scenes/farm.json". The cast to unsigned matters because std::tolower is
    // undefined for negative char values.
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return "scenes/" + name + ".json";
}

}  // namespace

World::World(std::string assetsPath, TypeRegistry types)
    : _types(std::move(types)),
      _assets(*this, std::move(assetsPath)),
      _project(std::make_unique<Scene>(*this, "Project", nullptr)) {
    Container& container = _project->GetContainer();
    container.Bind<World>().ToInstance(*this);
    container.Bind<Clock>().ToInstance(_clock);
    container.Bind<AssetStore>().ToInstance(_assets);
    _project->Run();
}

// Quit callbacks run while all scenes are still whole, and reach disabled components too if they
// were ever created. Systems go last because closing callbacks still use them, as
// Canvas::OnDisable does.
World::~World() {
    for (Component* component : FindComponents<Component>(Include::Inactive)) {
        if (component->_created) component->Call(&Component::OnApplicationQuit);
    }
    while (!_scenes.empty()) UnloadNow(*_scenes.back());
    _project->End();
    _project.reset();
    _assets.Clear();
    // The newest first: a system may use those that it asked for while it was being made.
    while (!_systems.empty()) _systems.pop_back();
}

void World::Frame() {
    _clock.BeginFrame();
    ServeSceneRequests();
    _mainThread.Pump();
    TickSystems(&ISystem::BeginFrame);

    while (_clock.NextPhysicsStep()) {
        Tick(Component::kPhysicsTick, &Component::FixedUpdate);
        TickSystems(&ISystem::PhysicsStep);
    }
    Tick(Component::kFrameTick, &Component::Update);
    FinishWaits();
    Tick(Component::kLateTick, &Component::LateUpdate);
    // Last, so that raw node pointers taken during the frame hold until its end.
    DestroyDoomed();
}

void World::LoadProject(const std::string& path) {
    // Stopped meanwhile, so that nothing made during injection is created before the rest is injected.
    _project->_running = false;
    _project->Root().RefreshActivation();
    _project->Load(path);
    _project->Run();
}

Base::Task<> World::LoadScene(std::string name) {
    return _sceneRequests.emplace_back(std::move(name), true).Done.GetTask();
}

Base::Task<> World::UnloadScene(std::string name) {
    return _sceneRequests.emplace_back(std::move(name), false).Done.GetTask();
}

Scene* World::FindScene(std::string_view name) const {
    // Compares the exact name, case included, although the file path is lower-cased. The project
    // isn't in this list, so it can't be unloaded by name.
    const auto found = std::ranges::find(_scenes, name, &Scene::Name);
    return found == _scenes.end() ? nullptr : found->get();
}

Scene& World::ActiveScene() const {
    if (_activeScene) return *_activeScene;
    return _scenes.empty() ? *_project : *_scenes.front();
}

std::vector<Node*> World::Roots() const {
    std::vector<Node*> roots{&_project->Root()};
    for (const auto& scene : _scenes) roots.push_back(&scene->Root());
    return roots;
}

void World::ServeSceneRequests() {
    // Those made meanwhile wait for the next frame, so that every scene is seen at least once.
    for (const SceneRequest& request : std::exchange(_sceneRequests, {})) {
        try {
            if (request.Load) {
                LoadNow(request.Name);
            } else {
                UnloadNow(Base::Required(FindScene(request.Name), "The scene " + request.Name));
            }
            request.Done.TrySetResult();
        } catch (...) {
            // A failure goes to the task of its own request, and the remaining requests are still
            // served.
            request.Done.TrySetError(std::current_exception());
        }
    }
}

void World::LoadNow(const std::string& name) {
    // Listed before loading, so that searches during injection and SceneLoaded already find it. A
    // failed load takes it out again.
    Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>(*this, name, &_project->GetContainer()));
    try {
        scene.Load(ScenePath(name));
        _sceneLoaded.Raise(scene);
    } catch (...) {
        UnloadNow(scene);
        throw;
    }
    scene.Run();
}

void World::UnloadNow(Scene& scene) {
    scene.End();
    if (_activeScene == &scene) _activeScene = nullptr;
    const auto place = std::ranges::find(_scenes, &scene, &std::unique_ptr<Scene>::get);
    // Held here until the function returns, so the nodes are freed when the scene is no longer in
    // the list.
    const std::unique_ptr<Scene> ended = std::move(*place);
    _scenes.erase(place);
}

Node& World::Copy(const Node& original, Node* parent) {
    Node& owner = parent ? *parent : ActiveScene().Root();
    Container& container = Base::Required(owner.GetScene(), "The scene of a copy's parent").GetContainer();
    Node& copy = NodeBuilder::Copy(original, owner);
    try {
        container.InjectTree(copy);
    } catch (...) {
        // Destroy only takes effect at the end of the frame. Switching the node off keeps the
        // half-injected copy from being activated until then.
        copy._activeSelf = false;
        copy.Destroy();
        throw;
    }
    return copy;
}

Node& World::Instantiate(const Node& original, Node* parent) {
    Node& copy = Copy(original, parent);
    copy.RefreshActivation();
    return copy;
}

Node& World::Instantiate(const Node& original, Node* parent, Vector3 position, Quaternion rotation) {
    Node& copy = Copy(original, parent);
    // Placed after injection but before activation, so creation callbacks see the final position.
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    copy.RefreshActivation();
    return copy;
}

Base::Task<> World::WaitSeconds(float seconds) {
    const Base::TimeSpan due = _clock._time + Base::FromSeconds(std::clamp(seconds, 0.0f, 1e9f));
    return _waits.emplace_back(due, _clock.FrameCount()).Done.GetTask();
}

void World::FinishWaits() {
    for (Wait& wait : std::exchange(_waits, {})) {
        // The frame test makes even a zero wait last: one made in frame 7 is already due there,
        // but 7 < 7 fails, so it completes in frame 8.
        if (wait.Frame < _clock.FrameCount() && wait.Due <= _clock._time) {
            wait.Done.TrySetResult();
        } else {
            _waits.push_back(std::move(wait));
        }
    }
}

ISystem* World::FindSystem(std::type_index type) const {
    for (const auto& entry : _systems) {
        ISystem& system = *entry;
        // Matches the exact dynamic type; a system derived from the requested one isn't found.
        if (typeid(system) == type) return &system;
    }
    return nullptr;
}

ISystem& World::AddSystem(std::unique_ptr<ISystem> system) {
    return *_systems.emplace_back(std::move(system));
}

void World::TickSystems(void (ISystem::*callback)()) {
    // By index: one may ask for another that doesn't exist yet.
    for (std::size_t i = 0; i < _systems.size(); ++i) {
        Base::Log::Guarded("the engine", [&] { (*_systems[i].*callback)(); });
    }
}

void World::Enlist(Component& component) {
    if (!component._started) _unstarted.emplace_back(component);
    for (std::size_t tick = 0; tick < _ticking.size(); ++tick) {
        Component::TickState& state = component._ticks[tick];
        // Listed keeps a component from entering the same list twice, and so from ticking twice a
        // frame, when it is enlisted again before the list is tidied.
        if (state.Wanted && !std::exchange(state.Listed, true)) _ticking[tick].emplace_back(component);
    }
}

void World::StartNewComponents() {
    while (!_unstarted.empty()) {
        for (const Ref<Component>& component : std::exchange(_unstarted, {})) {
            // The order of tests matters: a component that isn't live is dropped with _started
            // still false, so a later Enlist queues it again. One queued twice starts once.
            if (!component || !component->_live || std::exchange(component->_started, true)) continue;
            component->Call(&Component::OnStart);
        }
    }
}

void World::Tick(Component::Tick tick, void (Component::*callback)()) {
    StartNewComponents();

    // By index, and only those listed now: callbacks enable more.
    auto& ticking = _ticking[tick];
    for (std::size_t i = 0, count = ticking.size(); i < count; ++i) {
        Component* component = ticking[i].Get();
        if (component && component->_live && component->_started) component->Call(callback);
    }
    // Entries are removed only after the pass, so the indices above stay steady. Clearing Listed
    // lets Enlist add the component again later.
    std::erase_if(ticking, [tick](const Ref<Component>& entry) {
        Component* component = entry.Get();
        if (!component) return true;
        Component::TickState& state = component->_ticks[tick];
        state.Listed = component->_live && state.Wanted;
        return !state.Listed;
    });
}

void World::DestroyDoomed() {
    while (!_doomed.empty()) {
        for (const Ref<Node>& node : std::exchange(_doomed, {})) {
            // Empty when the node has already gone, for instance when it was doomed twice or its
            // parent came earlier in the list.
            if (!node) continue;
            node->EndTasks();
            node->RunDestroyCallbacks();
            // Detached only after the callbacks, which can therefore still see the parent. The
            // memory is freed at the end of this iteration, once the handles are empty.
            const std::unique_ptr<Node> detached = node->Detach();
            detached->ExpireHandles();
        }
    }
}

}  // namespace Engine

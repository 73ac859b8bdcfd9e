/*
 * Composes a frame as a draw list: what the main camera sees, if there is one, then the screen's
 * UI. It also paints newly loaded scenes, hidden parts included, into a second list that isn't
 * returned, so that the atlas meets their content early. Scenes wait by name in _newScenes, filled
 * by the constructor and the load signal, until the next Compose takes them.
 */
#include "engine/display/compositor.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/ui/ui_tree.h"

namespace Engine {

Compositor::Compositor(World& world) : _world(world), _atlas(world.System<Screen>().GetFonts()) {
    // The signal below reports only later loads, so scenes that are already there are gathered
    // here.
    for (const Node* root : world.Roots()) {
        if (const Scene* scene = root->GetScene(); scene && scene != &world.Project())
            _newScenes.push_back(scene->Name());
    }
    _sceneLoaded = world.SceneLoaded().Connect([this](Scene& scene) { _newScenes.push_back(scene.Name()); });
}

const DrawList& Compositor::Compose() {
    // What a new scene shows first is made in the frame, where it would otherwise pop in bit by bit.
    if (_isProjectNew || !_newScenes.empty()) _atlas.TakeTime();
    const Camera* camera = Camera::Main(_world);
    _list.Clear();
    Painter painter(_list, _atlas, _world.System<Screen>().Size());
    if (camera) {
        _list.Background = camera->Background();
        _queue.Reset(camera->View());
        for (const Node* root : _world.Roots()) _queue.Add(*root);
        _queue.Draw(painter);
    }
    UiTree::OnScreen(_world).Draw(painter);
    // After what is shown, so that it is not left waiting.
    PrepareNewScenes(camera);
    _atlas.FinishFrame(_list);
    return _list;
}

const DrawList& Compositor::ComposeStill() {
    _atlas.TakeTime();
    return Compose();
}

void Compositor::PrepareNewScenes(const Camera* camera) {
    std::vector<Node*> roots;
    // The exchange clears the flag as it is read, so the project is prepared only once.
    if (std::exchange(_isProjectNew, false)) roots.push_back(&_world.Project().Root());
    for (const std::string& name : std::exchange(_newScenes, {})) {
        // A scene may be gone again by the time its name comes up.
        if (Scene* scene = _world.FindScene(name)) roots.push_back(&scene->Root());
    }
    if (roots.empty()) return;

    _atlas.BeginPreparing();
    _unseen.Clear();
    Painter painter(_unseen, _atlas, _world.System<Screen>().Size());
    painter.SetDrawingHidden(true);
    if (camera) {
        RenderQueue queue;
        queue.Reset(camera->View(), Include::Inactive);
        for (const Node* root : roots) queue.Add(*root);
        queue.Draw(painter);
    }
    for (Node* root : roots) UiTree::Everything(*root).Draw(painter);
    _atlas.EndPreparing();
}

}  // namespace Engine

#include "engine/display/compositor.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/ui/ui_tree.h"

namespace Engine {

Compositor::Compositor(World& world) : _world(world), _atlas(world.System<Screen>().GetFonts()) {}

const DrawList& Compositor::Compose() {
    _list.Clear();
    Painter painter(_list, _atlas, _world.System<Screen>().Size());
    if (const Camera* camera = Camera::Main(_world)) {
        _list.Background = camera->Background();
        _queue.Reset(camera->View());
        for (const Node* root : _world.Roots()) _queue.Add(*root);
        _queue.Draw(painter);
    }
    UiTree::OnScreen(_world).Draw(painter);
    _atlas.FinishFrame(_list);
    return _list;
}

const DrawList& Compositor::ComposeStill() {
    _atlas.TakeTime();
    return Compose();
}

}  // namespace Engine

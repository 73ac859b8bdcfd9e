#pragma once

#include "base/signal.h"
#include "engine/graphics/render_queue.h"

namespace Engine {

class Camera;

/// Makes a world's draw lists, with no back end: what the main camera sees, and the screen canvases above it.
///
/// Rasterising a large picture takes milliseconds, so once a scene has loaded, all that it holds is rasterised at the
/// sizes it would be drawn at, hidden parts and what is out of sight included: off the main thread, while the first
/// frames go on. A picture that is shown before it is ready holds its frame up until it is.
class Compositor {
public:
    explicit Compositor(World& world);

    /// Good until the next call.
    const DrawList& Compose();
    /// The same with every picture at its best, however long that takes.
    const DrawList& ComposeStill();
    /// Until the pictures of the scenes loaded so far have all gone out in lists.
    bool IsPreparing() const { return _atlas.IsPreparing(); }

private:
    void PrepareNewScenes(const Camera* camera);

    World& _world;
    Atlas _atlas;
    RenderQueue _queue;
    DrawList _list;
    /// What preparing draws, only to be thrown away.
    DrawList _unseen;
    /// Those loaded before this compositor, and then each one that loads; by name, since one may unload unprepared.
    std::vector<std::string> _newScenes;
    bool _isProjectNew = true;
    Base::Connection _sceneLoaded;
};

}  // namespace Engine

#pragma once

#include "engine/graphics/render_queue.h"

namespace Engine {

/// Makes a world's draw lists, with no back end: what the main camera sees, and the screen canvases above it.
class Compositor {
public:
    explicit Compositor(World& world);

    /// Good until the next call.
    const DrawList& Compose();
    /// The same with every picture at its best, however long that takes.
    const DrawList& ComposeStill();

private:
    World& _world;
    Atlas _atlas;
    RenderQueue _queue;
    DrawList _list;
};

}  // namespace Engine

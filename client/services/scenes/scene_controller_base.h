#pragma once

#include "engine/scene/component.h"

namespace Code::Services {

/// Starts a content scene's services when the scene is ready, and flushes them when it is unloaded.
class SceneControllerBase : public Engine::Component {
public:
    void Flush() { FlushChild(); }

protected:
    /// The scene's whole start-up, which calls `InitializeChild` where that suits it. Nobody awaits it.
    virtual Base::Task<> Initialize() = 0;
    virtual Base::Task<bool> InitializeChild() = 0;
    /// Comes however far `Initialize` has got.
    virtual void FlushChild() = 0;

private:
    void OnSceneReady() final { Initialize(); }
    void OnDestroy() final { FlushChild(); }
};

}  // namespace Code::Services

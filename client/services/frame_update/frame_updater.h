#pragma once

#include "base/ordered_map.h"
#include "engine/scene/component.h"

namespace Code::Services {

class IFrameUpdatable {
public:
    virtual ~IFrameUpdatable() = default;
    virtual void OnFrame() = 0;
};

class IFrameFixedUpdatable {
public:
    virtual ~IFrameFixedUpdatable() = default;
    virtual void OnFixedFrame() = 0;
};

class IFrameLateUpdatable {
public:
    virtual ~IFrameLateUpdatable() = default;
    virtual void OnLateFrame() = 0;
};

/// Hands the frame's callbacks to services that are not components.
///
/// It lasts for the whole run, so a scene's service must `Remove` itself in its `Dispose`. Items may come and go during
/// a walk: a removed one is never called again, and an added one waits for the next walk.
class IFrameUpdater {
public:
    virtual ~IFrameUpdater() = default;

    virtual void Add(IFrameUpdatable& item) = 0;
    virtual void Add(IFrameFixedUpdatable& item) = 0;
    virtual void Add(IFrameLateUpdatable& item) = 0;
    virtual void Remove(IFrameUpdatable& item) = 0;
    virtual void Remove(IFrameFixedUpdatable& item) = 0;
    virtual void Remove(IFrameLateUpdatable& item) = 0;
};

class FrameUpdater final : public Engine::Component, public IFrameUpdater {
public:
    void Add(IFrameUpdatable& item) override { _updatables.Add(&item); }
    void Add(IFrameFixedUpdatable& item) override { _fixedUpdatables.Add(&item); }
    void Add(IFrameLateUpdatable& item) override { _lateUpdatables.Add(&item); }
    void Remove(IFrameUpdatable& item) override { _updatables.Remove(&item); }
    void Remove(IFrameFixedUpdatable& item) override { _fixedUpdatables.Remove(&item); }
    void Remove(IFrameLateUpdatable& item) override { _lateUpdatables.Remove(&item); }

private:
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    Base::OrderedSet<IFrameUpdatable*> _updatables;
    Base::OrderedSet<IFrameFixedUpdatable*> _fixedUpdatables;
    Base::OrderedSet<IFrameLateUpdatable*> _lateUpdatables;
};

}  // namespace Code::Services

/*
 * Passes each of the engine's three frame callbacks on to its own set of registered items.
 */
#include "client/services/frame_update/frame_updater.h"

namespace Code::Services {
namespace {

template <class Item>
void Walk(const Base::OrderedSet<Item*>& items, void (Item::*call)()) {
    // Walks a copy, because a call may change the set and so upset a loop over it.
    for (Item* item : std::vector(items.begin(), items.end())) {
        if (items.Contains(item)) (item->*call)();
    }
}

}  // namespace

void FrameUpdater::Update() {
    Walk(_updatables, &IFrameUpdatable::OnFrame);
}

void FrameUpdater::FixedUpdate() {
    Walk(_fixedUpdatables, &IFrameFixedUpdatable::OnFixedFrame);
}

void FrameUpdater::LateUpdate() {
    Walk(_lateUpdatables, &IFrameLateUpdatable::OnLateFrame);
}

}  // namespace Code::Services

#pragma once

#include "engine/scene/component.h"

namespace Shared::Data {
class IStorageContainer;
}

namespace Code::Battle {

class IMyRoomInfoProvider;

/// Marks a patch of ivy on the map. Standing in its trigger has no effect.
class PoisonIvy final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PoisonIvy>& schema);

private:
    Engine::Injected<IMyRoomInfoProvider> _myRoomInfoProvider;
    Engine::Injected<Shared::Data::IStorageContainer> _storageContainer;
    [[maybe_unused]] float _slowDownEndTime = 0;
};

}  // namespace Code::Battle

/*
 * Declares the target search behind an interface, so that callers depend on neither the
 * repositories nor the room data it reads. It keeps no result between calls: each one walks the
 * current items and characters again.
 */
#pragma once

#include "engine/container/injected.h"
#include "engine/math/math.h"

namespace Engine {
class Node;
}

namespace Code::Battle {

class ICharacterManager;
class IGatheringItemsRepository;
class IMyRoomInfoProvider;

class IPlayerTargetFinder {
public:
    virtual ~IPlayerTargetFinder() = default;

    /// Null when there is nothing.
    virtual Engine::Node* FindNearestTarget(Engine::Vector3 position) const = 0;
};

/// Finds the nearest item or other character.
class PlayerTargetFinder final : public IPlayerTargetFinder {
public:
    static void Describe(Engine::Schema<PlayerTargetFinder>& schema);

    Engine::Node* FindNearestTarget(Engine::Vector3 position) const override;

private:
    Engine::Injected<IGatheringItemsRepository> _gatheringItemsRepository;
    Engine::Injected<ICharacterManager> _characterManager;
    Engine::Injected<IMyRoomInfoProvider> _myRoomInfoProvider;
};

}  // namespace Code::Battle

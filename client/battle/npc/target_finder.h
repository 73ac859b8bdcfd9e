#pragma once

#include "engine/scene/node.h"

namespace Code::Battle {

class ICharacterManager;
class ISTarget;

class ITargetFinder {
public:
    virtual ~ITargetFinder() = default;

    /// Null when there is none.
    virtual ISTarget* FindTarget() const = 0;
};

/// A bot's choice, among the free characters in range: a ram or a dog that is distracted by an attack of its own, else
/// a sheep, else a wolf. Of one kind it takes the oldest, not the nearest.
class TargetFinder final : public ITargetFinder {
public:
    TargetFinder(const ICharacterManager& characterManager, Engine::Node& transform, float findingDistance)
        : _characterManager(characterManager), _transform(transform), _findingDistance(findingDistance) {}

    ISTarget* FindTarget() const override;

private:
    const ICharacterManager& _characterManager;
    Engine::Ref<Engine::Node> _transform;
    float _findingDistance;
};

}  // namespace Code::Battle

#pragma once

#include <vector>

#include "client/services/pools/behaviour_pool.h"
#include "engine/scene/component.h"

namespace Code::Battle {

/// One heart, full or empty.
class HearthPresenter final : public Engine::Component {
public:
    static void Describe(Engine::Schema<HearthPresenter>& schema);

    bool Active() const { return _activeObject->ActiveSelf(); }
    void SetActiveHearth(bool active) { _activeObject->SetActive(active); }

private:
    void OnCreate() override { SetActiveHearth(false); }

    Engine::Ref<Engine::Node> _activeObject;
};

/// The row of hearts. The newest are the full ones. A long row is drawn smaller, so that it keeps its width.
class HearthCollectionPresenter final : public Engine::Component {
public:
    static void Describe(Engine::Schema<HearthCollectionPresenter>& schema);

    void Set(int max, int current);
    void RefreshMax(int max);
    void RefreshCurrent(int current);

private:
    void OnCreate() override;
    /// Shrinks the row, about its pivot, to no wider than `_maxWidth`.
    void FitWidth();

    Engine::Ref<HearthPresenter> _source;
    /// Left out or 0, the row may grow without end.
    float _maxWidth = 0;

    /// The newest is last.
    std::vector<Engine::Ref<HearthPresenter>> _maxHearths;
    Services::SingleBehaviourPool<HearthPresenter> _pool;
};

}  // namespace Code::Battle

/*
 * Keeps a row of pooled hearts at the wanted length and fills them from the end. RefreshMax takes
 * hearts from the pool or gives them back, then fits the width. It does not decide which are full,
 * so Set calls RefreshCurrent after it.
 */
#include "client/battle/hud/hearth_collection_presenter.h"

#include "engine/engine.h"
#include "engine/ui/layout.h"

namespace Code::Battle {

void HearthPresenter::Describe(Engine::Schema<HearthPresenter>& schema) {
    schema.Field("_activeObject", &HearthPresenter::_activeObject);
}

void HearthCollectionPresenter::Describe(Engine::Schema<HearthCollectionPresenter>& schema) {
    schema.Field("_source", &HearthCollectionPresenter::_source)
        .Field("_maxWidth", &HearthCollectionPresenter::_maxWidth);
}

void HearthCollectionPresenter::OnCreate() {
    _source->GetNode().SetActive(false);
    _pool.SetSourceObject(_source);
}

void HearthCollectionPresenter::Set(int max, int current) {
    RefreshMax(max);
    RefreshCurrent(current);
}

void HearthCollectionPresenter::RefreshMax(int max) {
    while (std::ssize(_maxHearths) < max) _maxHearths.push_back(_pool.Get());
    // A negative maximum counts as 0; otherwise the loop would go on to pop from an empty row.
    for (; std::ssize(_maxHearths) > std::max(max, 0); _maxHearths.pop_back()) _pool.Push(_maxHearths.back());
    FitWidth();
}

void HearthCollectionPresenter::FitWidth() {
    const auto* layout = GetNode().GetComponent<Engine::Layout>();
    if (_maxWidth <= 0 || !layout) return;
    const float width = layout->ContentSize(std::nullopt).x;
    // A content width of 300 with a limit of 200 gives a scale of 2/3. A row that fits gets 1,
    // which undoes an earlier shrink.
    const float scale = width > _maxWidth ? _maxWidth / width : 1;
    // The row may be mirrored.
    const Engine::Vector3 was = GetNode().LocalScale();
    GetNode().SetLocalScale({std::copysign(scale, was.x), scale, was.z});
}

void HearthCollectionPresenter::RefreshCurrent(int current) {
    // Counts from the newest heart back: with 5 hearts and a current of 2, the last two are full.
    // A current above the row's length fills them all, and 0 or less fills none.
    for (auto heart = _maxHearths.rbegin(); heart != _maxHearths.rend(); ++heart) {
        (*heart)->SetActiveHearth(heart - _maxHearths.rbegin() < current);
    }
}

}  // namespace Code::Battle

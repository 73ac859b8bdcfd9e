#pragma once

#include <cstddef>
#include <vector>

#include "engine/data/schema.h"
#include "engine/scene/world.h"

namespace Code::Meta {

/// Shows a list of items as its children, a view for each. The views are copies of a template, made as they are
/// needed and reused in their order; a notice shows while the list is empty.
template <class View>
class ListPresenter : public Engine::Component {
public:
    static void Describe(Engine::Schema<ListPresenter>& schema) {
        schema.Field("_itemTemplate", &ListPresenter::_itemTemplate)
            .Field("_emptyNotice", &ListPresenter::_emptyNotice);
    }

protected:
    /// Hides every view, and makes it free.
    void Reset() {
        for (const auto& view : _createdItems) view->GetNode().SetActive(false);
        _taken = 0;
    }

    /// The next free view, set to `item` and shown.
    template <class Item>
    View& Show(const Item& item) {
        if (_taken == _createdItems.size()) {
            InjectView(*_createdItems.emplace_back(GetWorld().Instantiate(*_itemTemplate, &GetNode())));
        }
        View& view = *_createdItems[_taken++];
        view.Set(item);
        view.GetNode().SetActive(true);
        return view;
    }

    /// After the last item: the notice shows when there was none.
    void ShowEmptyNotice() const { _emptyNotice->SetActive(_taken == 0); }

private:
    /// Gives a new view the list's services. The template is inactive, so that a view doesn't run without them.
    virtual void InjectView(View& view) = 0;

    Engine::Ref<View> _itemTemplate;
    Engine::Ref<Engine::Node> _emptyNotice;

    std::vector<Engine::Ref<View>> _createdItems;
    std::size_t _taken = 0;
};

}  // namespace Code::Meta

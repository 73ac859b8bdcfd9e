#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/world.h"

namespace Code::Meta {

/// The rows of a list: copies of a template that are made as they are needed, and reused in their order.
template <class View>
class ViewPool {
public:
    /// Hides every view, and makes it free.
    void Reset() {
        for (const auto& view : _createdItems) view->GetNode().SetActive(false);
        _taken = 0;
    }

    /// A free view, still hidden. A new one is made under `list` and given `services`; its template must be inactive,
    /// so that it doesn't run without them.
    template <class... Dependencies>
    View& GetItem(const View& itemTemplate, Engine::Node& list, Dependencies&... services) {
        if (_taken == _createdItems.size()) {
            _createdItems.emplace_back(list.GetWorld().Instantiate(itemTemplate, &list))->Inject(services...);
        }
        return *_createdItems[_taken++];
    }

    bool IsAnyTaken() const { return _taken > 0; }

private:
    std::vector<Engine::Ref<View>> _createdItems;
    std::size_t _taken = 0;
};

}  // namespace Code::Meta

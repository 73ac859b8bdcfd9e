#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Velmor {

/// Callbacks that are called in the order they subscribed. For one thread; an error ends the call.
///
/// Functions can't be compared, so a callback is known by its pointer. Client code uses `Base::Signal`, whose
/// subscriptions end by themselves.
template <class... Args>
class GameEvent {
public:
    using Function = std::function<void(Args...)>;
    using Callback = std::shared_ptr<const Function>;

    /// Subscribed twice, it is called twice.
    void Subscribe(Callback callback) {
        if (callback) _eventDelegate.push_back(std::move(callback));
    }

    /// Takes back the callback's last subscription, if it has one.
    void Unsubscribe(const Callback& callback) {
        const auto last = std::find(_eventDelegate.rbegin(), _eventDelegate.rend(), callback);
        if (last != _eventDelegate.rend()) _eventDelegate.erase(std::next(last).base());
    }

    /// What a callback subscribes or unsubscribes counts from the next call.
    void Invoke(Args... args) const {
        for (const Callback& callback : std::vector(_eventDelegate)) (*callback)(args...);
    }

    void Clear() { _eventDelegate.clear(); }

private:
    std::vector<Callback> _eventDelegate;
};

}  // namespace Velmor

#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "base/time_source.h"

namespace Velmor {

/// Cancels each task that is still pending at its deadline, and all of them when it is destroyed.
/// Safe from any thread.
class Deadlines {
public:
    ~Deadlines() {
        for (const Entry& entry : _entries) entry.Cancel();
    }

    /// `onTimeout` runs on a timer thread, just before the cancellation.
    template <class T>
    void Watch(const Base::CompletionSource<T>& source, Base::TimeSpan limit, std::function<void()> onTimeout = {}) {
        Base::Timer timer(limit, {}, [source, onTimeout = std::move(onTimeout)] {
            if (onTimeout && !source.IsCompleted()) onTimeout();
            source.TrySetCanceled();
        });
        const std::scoped_lock lock(_mutex);
        std::erase_if(_entries, [](const Entry& entry) { return entry.HasEnded(); });
        _entries.push_back(
            {std::move(timer), [source] { return source.IsCompleted(); }, [source] { source.TrySetCanceled(); }});
    }

private:
    struct Entry {
        Base::Timer Timer;
        std::function<bool()> HasEnded;
        std::function<void()> Cancel;
    };

    std::mutex _mutex;
    std::vector<Entry> _entries;
};

}  // namespace Velmor

#pragma once

#include <atomic>

namespace Velmor {

/// Something that gives a resource back once, however often and from however many threads it is asked to.
/// A base's destructor can't reach `DisposeImpl`, so the deriving class's calls `Dispose`.
class OnceDisposable {
public:
    virtual ~OnceDisposable() = default;

    void Dispose() {
        if (!_disposed.exchange(true)) DisposeImpl();
    }

protected:
    bool IsDisposed() const { return _disposed; }

private:
    virtual void DisposeImpl() = 0;

    std::atomic<bool> _disposed = false;
};

}  // namespace Velmor

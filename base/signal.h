#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Base {

/// A subscription that ends when it is destroyed or assigned over. It may outlive its signal.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<std::atomic<bool>> connected) : _connected(std::move(connected)) {}
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept {
        Disconnect();
        _connected = std::move(other._connected);
        return *this;
    }
    ~Connection() { Disconnect(); }

    /// Doesn't wait for a call that is running on another thread.
    void Disconnect() {
        if (const auto connected = std::exchange(_connected, {}).lock()) *connected = false;
    }

private:
    std::weak_ptr<std::atomic<bool>> _connected;
};

/// Subscriptions that end together: `_connections += button.OnClick.Connect(...)`.
class Connections {
public:
    void operator+=(Connection connection) { _connections.push_back(std::move(connection)); }
    void Clear() { _connections.clear(); }

private:
    std::vector<Connection> _connections;
};

/// Calls its handlers in the order they connected, from any thread, holding no lock.
///
/// A handler may connect, disconnect, or destroy the signal: one connected during a raise waits for the next, one
/// disconnected is not called any more. An error in a handler ends the raise and reaches the raiser.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    /// Const, so that an owner can hand out a signal that others can listen to but not raise.
    Connection Connect(Handler handler) const {
        const auto slot = std::make_shared<Slot>(std::move(handler));
        auto slots = std::make_shared<Slots>();

        const std::scoped_lock lock(_mutex);
        if (_slots) {
            for (const auto& existing : *_slots) {
                if (existing->Connected) slots->push_back(existing);
            }
        }
        slots->push_back(slot);
        _slots = std::move(slots);
        return Connection(std::shared_ptr<std::atomic<bool>>(slot, &slot->Connected));
    }

    void Raise(Args... args) {
        std::unique_lock lock(_mutex);
        const auto slots = _slots;
        lock.unlock();
        if (!slots) return;
        for (const auto& slot : *slots) {
            if (slot->Connected) slot->Call(args...);
        }
    }

private:
    struct Slot {
        explicit Slot(Handler handler) : Call(std::move(handler)) {}

        Handler Call;
        std::atomic<bool> Connected = true;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    mutable std::mutex _mutex;
    mutable std::shared_ptr<const Slots> _slots;
};

}  // namespace Base

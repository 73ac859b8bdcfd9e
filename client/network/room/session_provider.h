#pragma once

#include <mutex>

#include "base/guid.h"

namespace Code::Network {

/// The identifier that every join and request carries; the battle renews it before each attempt. Safe from any thread.
class ICurrentSessionProvider {
public:
    virtual ~ICurrentSessionProvider() = default;

    virtual Base::Guid SessionId() const = 0;
    virtual void SetSessionId(Base::Guid sessionId) = 0;
};

class CurrentSessionIdProvider final : public ICurrentSessionProvider {
public:
    Base::Guid SessionId() const override {
        const std::scoped_lock lock(_mutex);
        return _sessionId;
    }

    void SetSessionId(Base::Guid sessionId) override {
        const std::scoped_lock lock(_mutex);
        _sessionId = sessionId;
    }

private:
    mutable std::mutex _mutex;
    Base::Guid _sessionId;
};

}  // namespace Code::Network

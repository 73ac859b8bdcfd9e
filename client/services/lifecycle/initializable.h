#pragma once

#include <string>
#include <utility>

#include "base/task.h"

namespace Code::Services {

/// How the start or stop of a core service ended.
struct Result {
    static Result Success(std::string message = {}) { return {true, std::move(message)}; }
    static Result Fail(std::string message) { return {false, std::move(message)}; }

    bool success = false;
    std::string message;
};

/// A service that its scene's controller, or the start scene, starts and later flushes.
class IInitializable {
public:
    virtual ~IInitializable() = default;

    virtual Base::Task<bool> Initialize() = 0;
    /// Also comes when `Initialize` never ran, or has not finished.
    virtual void Flush() = 0;
};

/// The contracts of the core services, which last for the whole run.
namespace Core {

class IInitializable {
public:
    virtual ~IInitializable() = default;

    virtual bool Initialized() const = 0;
    virtual Base::Task<Result> Initialize() = 0;
};

class IStartable {
public:
    virtual ~IStartable() = default;

    virtual bool Started() const = 0;
    virtual Base::Task<Result> Start() = 0;
    virtual Base::Task<Result> Stop() = 0;
};

}  // namespace Core
}  // namespace Code::Services

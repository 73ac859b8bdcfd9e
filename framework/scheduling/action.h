#pragma once

#include <concepts>
#include <functional>
#include <source_location>
#include <string>

#include "base/task.h"

namespace Velmor {

/// Work for the scheduler, and the place that handed it over, which names it in the log.
///
/// The result type must match exactly, so an asynchronous action can't be taken for a plain one and lose its error.
template <class Result>
struct ScheduledAction {
    std::function<Result()> Work;
    std::source_location Origin;

    ScheduledAction() = default;
    template <class Callable>
        requires std::same_as<std::invoke_result_t<Callable&>, Result>
    ScheduledAction(Callable work, std::source_location origin = std::source_location::current())
        : Work(std::move(work)), Origin(origin) {}
};

using Action = ScheduledAction<void>;
using AsyncAction = ScheduledAction<Base::Task<>>;

/// A function's name, split at its last scope.
struct FunctionName {
    std::string DeclaringType;
    std::string Method;

    explicit FunctionName(const std::source_location& place);
};

}  // namespace Velmor

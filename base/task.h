#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "base/errors.h"

namespace Base {

class Mailbox;
template <class T>
class Task;

enum class TaskStatus : std::uint8_t { Pending, Succeeded, Failed, Canceled };

namespace Detail {
class ScopeState;
class PromiseBase;
}  // namespace Detail

/// The owner of coroutines: when it ends, those that are waiting are destroyed and never resumed.
///
/// Every `Task` coroutine needs one, or it doesn't compile. Either its class derives publicly from `TaskScope`
/// (components do), or it takes a `TaskScope&` parameter, which wins. The parameter serves free functions, and single
/// operations that can be stopped on their own:
///
///     void Start() { _loop.CancelTasks(); Sample(_loop); }
///     Task<> Sample(TaskScope& /*loop*/) { while (true) { co_await Time::Delay(300ms); ... } }
///
/// End a scope on the thread that its tasks resume on. As a base class it ends after the members are gone, so a class
/// whose waiting tasks hold guards onto its members calls `EndTasks` in its destructor.
class TaskScope {
public:
    TaskScope();
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;
    ~TaskScope();

    /// Cancels the tasks started so far; new ones may follow.
    void CancelTasks();
    /// Cancels the tasks started so far, and every later one at its first wait.
    void EndTasks();

private:
    friend class Detail::PromiseBase;

    std::shared_ptr<Detail::ScopeState> _state;
};

namespace Detail {

/// What a task's handles, its producer and its waiters share.
class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    ~TaskStateBase();

    TaskStatus Status() const;
    /// Raises the task's error or cancellation, if any.
    void Check();

    /// True for the one caller that may store a result and `Finish`.
    bool Claim();
    void Finish(TaskStatus status, std::exception_ptr error = nullptr, bool deferWaiters = false);

    /// False when the coroutine may go straight on. Destroys it when its scope has ended.
    bool Suspend(std::coroutine_handle<> coroutine, std::shared_ptr<ScopeState> scope);

private:
    struct Waiter {
        std::shared_ptr<ScopeState> Scope;
        std::uint64_t Ticket = 0;
        std::shared_ptr<Mailbox> Thread;
    };

    mutable std::mutex _mutex;
    TaskStatus _status = TaskStatus::Pending;
    bool _claimed = false;
    bool _observed = false;
    std::exception_ptr _error;
    std::vector<Waiter> _waiters;
};

template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct TaskState : TaskStateBase {
    std::optional<Stored<T>> Value;
};

class PromiseBase {
public:
    template <class... Args>
    explicit PromiseBase(std::shared_ptr<TaskStateBase> state, const Args&... args) : _state(std::move(state)) {
        static_assert((std::derived_from<Args, TaskScope> || ...),
                      "A task needs a scope: derive its class publicly from Base::TaskScope, or pass a TaskScope&");
        (Adopt(args), ...);
    }
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;
    /// Finishes the task: only now, with the coroutine's locals gone, may its waiters run.
    ~PromiseBase();

    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept;

    const std::shared_ptr<ScopeState>& Scope() const { return _scope; }

protected:
    std::shared_ptr<TaskStateBase> _state;
    TaskStatus _outcome = TaskStatus::Pending;

private:
    template <class Arg>
    void Adopt(const Arg& arg) {
        if constexpr (std::derived_from<Arg, TaskScope>) {
            if (!_scope || std::same_as<Arg, TaskScope>) _scope = static_cast<const TaskScope&>(arg)._state;
        }
    }

    std::shared_ptr<ScopeState> _scope;
    std::exception_ptr _error;
};

template <class T>
struct Returns : PromiseBase {
    using PromiseBase::PromiseBase;

    void return_value(T value) {
        static_cast<TaskState<T>&>(*_state).Value.emplace(std::move(value));
        _outcome = TaskStatus::Succeeded;
    }
};

template <>
struct Returns<void> : PromiseBase {
    using PromiseBase::PromiseBase;

    void return_void() { _outcome = TaskStatus::Succeeded; }
};

}  // namespace Detail

/// A result that may come later: a value, an error or cancellation.
///
/// A coroutine starts at once and runs to its first real wait; awaiting a finished task doesn't yield. Handles are
/// cheap to copy and may be dropped: the work goes on, and an error that nobody looked at is logged. A coroutine that
/// waits on a `MainThread` resumes there; any other resumes on the completing thread.
///
/// Take parameters by value and don't make a capturing lambda a coroutine: both are gone after the first wait.
template <class T = void>
class Task {
public:
    struct promise_type : Detail::Returns<T> {
        template <class... Args>
        explicit promise_type(const Args&... args)
            : Detail::Returns<T>(std::make_shared<Detail::TaskState<T>>(), args...) {}

        Task get_return_object() { return Task(std::static_pointer_cast<Detail::TaskState<T>>(this->_state)); }
    };

    TaskStatus Status() const { return _state->Status(); }
    bool IsCompleted() const { return Status() != TaskStatus::Pending; }

    /// The value of a finished task. Raises its error, `OperationCanceled`, or `InvalidOperationError` while pending.
    T Result() const {
        _state->Check();
        if constexpr (!std::is_void_v<T>) return *_state->Value;
    }

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> coroutine) const {
        // A copy: the coroutine, and this handle with it, may be gone before `Suspend` returns.
        const auto state = _state;
        return state->Suspend(coroutine, coroutine.promise().Scope());
    }
    T await_resume() const { return Result(); }

private:
    template <class>
    friend class CompletionSource;

    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : _state(std::move(state)) {}

    std::shared_ptr<Detail::TaskState<T>> _state;
};

/// The producing end of a task that is not a coroutine. Copies share one task; the first completion, from any thread,
/// wins. Waiters on the completing thread run inside the call, so hold no lock that they want.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(_state); }
    bool IsCompleted() const { return _state->Status() != TaskStatus::Pending; }

    bool TrySetResult(Detail::Stored<T> value) const {
        const auto state = _state;
        if (!state->Claim()) return false;
        state->Value.emplace(std::move(value));
        state->Finish(TaskStatus::Succeeded);
        return true;
    }
    bool TrySetResult() const
        requires std::is_void_v<T>
    {
        return TrySetResult({});
    }
    bool TrySetError(std::exception_ptr error) const { return TryEnd(TaskStatus::Failed, std::move(error)); }
    template <std::derived_from<std::exception> Exception>
    bool TrySetError(Exception error) const {
        return TrySetError(std::make_exception_ptr(std::move(error)));
    }
    bool TrySetCanceled() const { return TryEnd(TaskStatus::Canceled, nullptr); }

private:
    bool TryEnd(TaskStatus status, std::exception_ptr error) const {
        // A copy, here and above: a waiter may destroy this source.
        const auto state = _state;
        if (!state->Claim()) return false;
        state->Finish(status, std::move(error));
        return true;
    }

    std::shared_ptr<Detail::TaskState<T>> _state = std::make_shared<Detail::TaskState<T>>();
};

/// A finished task, for an awaitable operation that has nothing to wait for.
template <class T>
Task<T> Completed(T value) {
    const CompletionSource<T> source;
    source.TrySetResult(std::move(value));
    return source.GetTask();
}
Task<> Completed();

}  // namespace Base

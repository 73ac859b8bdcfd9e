#include "base/task.h"

#include <map>

#include "base/log.h"
#include "base/main_thread.h"

namespace Base {
namespace Detail {

/// The waiting coroutines of one scope. Whoever takes one out, a completion or the scope's end, owns it.
class ScopeState {
public:
    bool HasEnded() {
        const std::scoped_lock lock(_mutex);
        return _ended;
    }

    /// The ticket to resume the coroutine with; none once the scope has ended.
    std::optional<std::uint64_t> Park(std::coroutine_handle<> coroutine) {
        const std::scoped_lock lock(_mutex);
        if (_ended) return std::nullopt;
        _parked.emplace(++_lastTicket, coroutine);
        return _lastTicket;
    }

    void Resume(std::uint64_t ticket) {
        std::unique_lock lock(_mutex);
        const auto entry = _parked.extract(ticket);
        lock.unlock();
        if (entry) entry.mapped().resume();
    }

    void End() {
        std::unique_lock lock(_mutex);
        _ended = true;
        const auto parked = std::exchange(_parked, {});
        lock.unlock();
        for (const auto& [ticket, coroutine] : parked) coroutine.destroy();
    }

private:
    std::mutex _mutex;
    bool _ended = false;
    std::uint64_t _lastTicket = 0;
    std::map<std::uint64_t, std::coroutine_handle<>> _parked;
};

TaskStateBase::~TaskStateBase() {
    if (_error && !_observed) Log::Error("Unhandled error in a task: {}", ErrorText(_error));
}

TaskStatus TaskStateBase::Status() const {
    const std::scoped_lock lock(_mutex);
    return _status;
}

void TaskStateBase::Check() {
    const std::scoped_lock lock(_mutex);
    if (_status == TaskStatus::Pending) throw InvalidOperationError("The task has not finished");
    if (_status == TaskStatus::Canceled) throw OperationCanceled();
    _observed = true;
    if (_error) std::rethrow_exception(_error);
}

bool TaskStateBase::Claim() {
    const std::scoped_lock lock(_mutex);
    return !std::exchange(_claimed, true);
}

void TaskStateBase::Finish(TaskStatus status, std::exception_ptr error, bool deferWaiters) {
    std::unique_lock lock(_mutex);
    _status = status;
    _error = std::move(error);
    const auto waiters = std::exchange(_waiters, {});
    lock.unlock();

    for (const Waiter& waiter : waiters) {
        if (waiter.Thread && (deferWaiters || waiter.Thread != Mailbox::Current())) {
            waiter.Thread->Post([scope = waiter.Scope, ticket = waiter.Ticket] { scope->Resume(ticket); });
        } else {
            waiter.Scope->Resume(waiter.Ticket);
        }
    }
}

bool TaskStateBase::Suspend(std::coroutine_handle<> coroutine, std::shared_ptr<ScopeState> scope) {
    {
        const std::scoped_lock lock(_mutex);
        if (_status != TaskStatus::Pending) {
            if (!scope->HasEnded()) return false;
        } else if (const auto ticket = scope->Park(coroutine)) {
            _waiters.push_back({std::move(scope), *ticket, Mailbox::Current()});
            return true;
        }
    }
    coroutine.destroy();
    return true;
}

PromiseBase::~PromiseBase() {
    // With no outcome, the scope is ending. Its neighbours are often about to, and must not run in the middle of that.
    const bool abandoned = _outcome == TaskStatus::Pending;
    _state->Finish(abandoned ? TaskStatus::Canceled : _outcome, std::move(_error), /*deferWaiters=*/abandoned);
}

void PromiseBase::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const OperationCanceled&) {
        _outcome = TaskStatus::Canceled;
    } catch (...) {
        _outcome = TaskStatus::Failed;
        _error = std::current_exception();
    }
}

}  // namespace Detail

TaskScope::TaskScope() : _state(std::make_shared<Detail::ScopeState>()) {}

TaskScope::~TaskScope() {
    EndTasks();
}

void TaskScope::CancelTasks() {
    if (_state->HasEnded()) return;
    std::exchange(_state, std::make_shared<Detail::ScopeState>())->End();
}

void TaskScope::EndTasks() {
    _state->End();
}

Task<> Completed() {
    const CompletionSource<> source;
    source.TrySetResult();
    return source.GetTask();
}

}  // namespace Base

/*
 * Checks how tasks run, fail, get canceled and resume, with `Worker` as the scope that owns its
 * coroutines. A `CompletionSource` plays the outside event that a task waits for, `MainThread`
 * resumes waiting tasks when it is pumped, and `ManualTime` is the clock. Where there is no
 * `MainThread`, the tests expect a waiting task to go on inside `TrySetResult` itself.
 */
#include "base/task.h"

#include <thread>

#include <gtest/gtest.h>

#include "base/log_capture.h"
#include "base/main_thread.h"
#include "base/manual_time.h"

namespace Base {
namespace {

using namespace std::chrono_literals;

struct Worker : TaskScope {
    Task<int> Double(Task<int> input) {
        Trace += "start ";
        const int value = co_await input;
        ResumedOn = std::this_thread::get_id();
        Trace += "end ";
        co_return value * 2;
    }

    // The loop has no end and the body doesn't touch its parameter: being passed a scope is what
    // lets `CancelTasks` on that scope stop the coroutine.
    Task<> Tick(TaskScope& /*loop*/) {
        while (true) {
            co_await Time::Delay(100ms);
            Trace += '.';
        }
    }

    Task<> Hold(std::shared_ptr<int> /*resource*/, Task<> wait) { co_await wait; }

    // Both references are to the test's locals, not to members, so they outlive the `Worker` that
    // the first line destroys. The awaited task is already finished, so the await has to stop the
    // coroutine even with nothing to wait for.
    Task<> DestroySelf(std::unique_ptr<Worker>& self, bool& ranOn) {
        self.reset();
        co_await Completed();
        ranOn = true;
    }

    std::string Trace;
    std::thread::id ResumedOn;
};

TEST(TaskTest, RunsToItsFirstRealWait) {
    Worker worker;
    EXPECT_EQ(worker.Double(Completed(4)).Result(), 8);

    const CompletionSource<int> source;
    const Task<int> task = worker.Double(source.GetTask());
    EXPECT_EQ(worker.Trace, "start end start ");
    EXPECT_THROW(task.Result(), InvalidOperationError);

    // Resumes `Double` at once; the second try is refused and leaves 5 * 2 = 10 standing.
    EXPECT_TRUE(source.TrySetResult(5));
    EXPECT_FALSE(source.TrySetResult(6));
    EXPECT_EQ(task.Result(), 10);
}

TEST(TaskTest, OnlyErrorsThatNobodyLookedAtAreLogged) {
    const Base::LogCapture log;
    {
        // The inner block ends before the log is read, so the tasks and their scope are gone by
        // then. The first error is looked at through `Result` and a cancellation isn't an error,
        // which leaves "lost".
        Worker worker;
        const CompletionSource<int> seen, unseen, canceled;
        const Task<int> task = worker.Double(seen.GetTask());
        worker.Double(unseen.GetTask());
        const Task<int> canceledTask = worker.Double(canceled.GetTask());

        seen.TrySetError(FormatError("seen"));
        unseen.TrySetError(FormatError("lost"));
        canceled.TrySetCanceled();

        EXPECT_THROW(task.Result(), FormatError);
        EXPECT_EQ(canceledTask.Status(), TaskStatus::Canceled);
    }
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Unhandled error in a task: lost"});
}

TEST(TaskTest, AnEndedScopeReleasesItsTasksAndCancelsTheirWaiters) {
    MainThread mainThread;
    Worker outsider;
    auto worker = std::make_unique<Worker>();
    const auto resource = std::make_shared<int>();
    const CompletionSource<> source;
    const Task<> waiter = outsider.Hold(nullptr, worker->Hold(resource, source.GetTask()));

    worker.reset();
    EXPECT_EQ(resource.use_count(), 1);
    EXPECT_FALSE(waiter.IsCompleted());

    // The coroutine that waited on `source` went with its scope, so this must not resume it.
    source.TrySetResult();
    mainThread.Pump();
    EXPECT_EQ(waiter.Status(), TaskStatus::Canceled);
}

TEST(TaskTest, ATaskThatEndsItsOwnScopeStopsAtTheNextAwait) {
    auto worker = std::make_unique<Worker>();
    bool ranOn = false;
    EXPECT_EQ(worker->DestroySelf(worker, ranOn).Status(), TaskStatus::Canceled);
    EXPECT_FALSE(ranOn);
}

TEST(TaskTest, AScopeParameterStopsOneOperationAndCanBeUsedAgain) {
    ManualTime time;
    Worker worker;
    TaskScope loop;
    worker.Tick(loop);
    // Ticks at 100 and 200 ms; the next, due at 300, is canceled before its time.
    time.Advance(250ms);
    loop.CancelTasks();
    time.Advance(1s);
    EXPECT_EQ(worker.Trace, "..");

    worker.Tick(loop);
    time.Advance(100ms);
    EXPECT_EQ(worker.Trace, "...");
}

TEST(TaskTest, ResumesOnTheMainThreadUnlessItsOwnerDiesFirst) {
    MainThread mainThread;
    Worker survivor;
    auto doomed = std::make_unique<Worker>();
    const CompletionSource<int> source;
    const Task<int> kept = survivor.Double(source.GetTask());
    const Task<int> dropped = doomed->Double(source.GetTask());

    // Joining makes sure the result is set before the checks. The tasks still wait for `Pump`,
    // which leaves room to destroy `doomed` in between.
    std::thread([&] { source.TrySetResult(1); }).join();
    EXPECT_FALSE(kept.IsCompleted());
    doomed.reset();
    mainThread.Pump();

    EXPECT_EQ(survivor.ResumedOn, std::this_thread::get_id());
    EXPECT_EQ(dropped.Status(), TaskStatus::Canceled);
}

}  // namespace
}  // namespace Base

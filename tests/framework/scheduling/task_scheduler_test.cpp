#include "framework/scheduling/task_scheduler.h"

#include <future>
#include <thread>

#include <gtest/gtest.h>

#include "base/log_capture.h"
#include "base/manual_time.h"
#include "tests/support/poll_until.h"
#include "tests/support/recording_logger.h"

namespace Velmor {
namespace {

using namespace Testing;
using namespace std::chrono_literals;

struct TaskSchedulerTest : testing::Test {
    Action Count() {
        return [this] { ++Runs; };
    }
    static Action Fail() {
        return [] { throw Base::Error("no hay"); };
    }

    Base::ManualTime Time;
    RecordingLogger Logger;
    TaskScheduler Scheduler{Logger};
    int Runs = 0;
};

TEST_F(TaskSchedulerTest, OneShotRunsOnceAtItsTimeAndIsThenLetGo) {
    const int before = PendingTask::GetActiveTimersCount();
    PendingTaskHandle task = Scheduler.Schedule(Count(), 100);
    Time.Advance(99ms);
    EXPECT_EQ(Runs, 0);
    EXPECT_EQ(PendingTask::GetActiveTimersCount(), before + 1);

    Time.Advance(1s);
    Scheduler.Remove(task);
    EXPECT_EQ(Runs, 1);
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_EQ(PendingTask::GetActiveTimersCount(), before);

    const auto disposedTwice = std::make_shared<PendingTask>(Count(), 10, PendingTask::kOnce, nullptr, true);
    disposedTwice->Schedule();
    disposedTwice->Dispose();
    disposedTwice->Dispose();
    EXPECT_EQ(PendingTask::GetActiveTimersCount(), before);
}

TEST_F(TaskSchedulerTest, PeriodicTaskRunsUntilItsOwnSchedulerRemovesIt) {
    const PendingTaskHandle task = Scheduler.ScheduleOnInterval(Count(), 0, 50, false);
    TaskScheduler().Remove(task);
    Scheduler.Remove(nullptr);
    Time.Advance(100ms);
    EXPECT_EQ(Runs, 3);

    Scheduler.Remove(task);
    Time.Advance(1s);
    EXPECT_EQ(Runs, 3);
    EXPECT_TRUE(task->IsCompleted());
}

TEST_F(TaskSchedulerTest, AfterRemoveAllItStillRunsTasksAndForgetsFinishedOnes) {
    const PendingTaskHandle removed = Scheduler.Schedule(Count(), 10);
    Scheduler.RemoveAll();
    const std::weak_ptr<IPendingTask> later = Scheduler.Schedule(Count(), 10);
    TaskScheduler().ScheduleOnInterval(Count(), 0, 10, false);
    Time.Advance(1s);

    EXPECT_EQ(Runs, 1);
    EXPECT_TRUE(removed->IsCompleted());
    EXPECT_TRUE(later.expired());
}

TEST_F(TaskSchedulerTest, AgeCapEndsOnlyShortLivingTasks) {
    Scheduler.Schedule(Count(), 20 * 60'000);
    Scheduler.Schedule(Count(), 2 * 86'400'000 + 1234);
    const PendingTaskHandle shortLiving = Scheduler.ScheduleOnInterval(Count(), 0, 10 * 60'000, true);
    const PendingTaskHandle lasting = Scheduler.ScheduleOnInterval([] {}, 0, 10 * 60'000, false);
    Time.Advance(1h);

    EXPECT_EQ(Runs, 2);
    EXPECT_TRUE(shortLiving->IsCompleted());
    EXPECT_FALSE(lasting->IsCompleted());
    EXPECT_EQ(Logger.Errors(),
              std::vector<std::string>(2,
                                       "SHORT-LIVING TASK LIVES TOO LONG. Declaring type: 'Velmor::TaskSchedulerTest', "
                                       "Method name: 'Count (00:20:00)'. TASK WILL BE SELF DESTROYED!"));

    Time.Advance(48h);
    EXPECT_EQ(Runs, 2);
    EXPECT_EQ(Logger.Errors().back(),
              "SHORT-LIVING TASK LIVES TOO LONG. Declaring type: 'Velmor::TaskSchedulerTest', Method name: 'Count "
              "(2.00:00:01.2340000)'. TASK WILL BE SELF DESTROYED!");
}

TEST_F(TaskSchedulerTest, RaisedAgeCapLetsShortLivingTasksRunLonger) {
    PendingTask::DurationMonitoringTime(3h);
    Scheduler.Schedule(Count(), 20 * 60'000);
    Scheduler.Schedule(Count(), 4 * 3'600'000);
    Time.Advance(5h);
    PendingTask::DurationMonitoringTime(15min);

    EXPECT_EQ(Runs, 1);
    EXPECT_EQ(Logger.Errors().size(), 1U);
}

TEST_F(TaskSchedulerTest, FailuresAreLoggedAndStopNothing) {
    const int before = TaskScheduler::GetGlobalScheduledOnceTasksCount();
    Scheduler.ScheduleOnceOnNow(Fail());
    Scheduler.Schedule(Action(), 1);
    Scheduler.ScheduleOnInterval(Fail(), 10, 10, false);
    Time.Advance(20ms);

    const std::string periodic = "Task Velmor::TaskSchedulerTest::Fail executing error: no hay";
    EXPECT_EQ(Logger.Errors(),
              (std::vector<std::string>{"ScheduleOnceOnNow task error: no hay", "Action is null", periodic, periodic}));
    EXPECT_EQ(TaskScheduler::GetGlobalScheduledOnceTasksCount(), before);
}

TEST_F(TaskSchedulerTest, AsynchronousActionIsWatchedUntilItEnds) {
    const int before = TaskScheduler::GetGlobalScheduledOnceTasksCount();
    const Base::CompletionSource<> work;
    Scheduler.Schedule([&] { return work.GetTask(); }, 0);
    Scheduler.ScheduleOnceOnNow([&] { return work.GetTask(); });
    Time.Advance(1s);
    EXPECT_EQ(TaskScheduler::GetGlobalScheduledOnceTasksCount(), before + 1);

    work.TrySetError(Base::Error("late"));
    EXPECT_EQ(Logger.TakeErrors(), "ScheduleOnIntervalAsync task error: late\nScheduleOnceOnNowAsync task error: late");
    EXPECT_EQ(TaskScheduler::GetGlobalScheduledOnceTasksCount(), before);
}

TEST_F(TaskSchedulerTest, AsynchronousActionThatFailsAfterItsSchedulerIsGoneIsLoggedThere) {
    const Base::LogCapture console;
    {
        const Base::CompletionSource<> work;
        {
            TaskScheduler gone(Logger);
            gone.Schedule([&] { return work.GetTask(); }, 0);
            gone.ScheduleOnceOnNow([&] { return work.GetTask(); });
            Time.Advance(1ms);
        }
        work.TrySetError(Base::Error("late"));
    }

    EXPECT_EQ(Logger.TakeErrors(), "ScheduleOnIntervalAsync task error: late\nScheduleOnceOnNowAsync task error: late");
    EXPECT_EQ(console.Count("error"), 0);
}

TEST_F(TaskSchedulerTest, FactoryMakesANewSchedulerOnEveryCallWithItsLogger) {
    TaskSchedulerFactory factory(Logger);
    const std::shared_ptr<ITaskScheduler> first = factory.GetTaskScheduler();
    EXPECT_NE(first, factory.GetTaskScheduler());

    first->ScheduleOnceOnNow(Fail());
    Time.Advance(1ms);
    EXPECT_EQ(Logger.Errors(), std::vector<std::string>{"ScheduleOnceOnNow task error: no hay"});
}

// The rest run on the real thread pool.

TEST(TaskSchedulerThreadsTest, RemovalNeitherWaitsForARunNorFreesWhatItUses) {
    struct Owner {
        std::promise<void> Entered;
        std::promise<void> MayGoOn;
        std::shared_ptr<ITaskScheduler> Scheduler = std::make_shared<TaskScheduler>();
    };
    auto owner = std::make_shared<Owner>();
    const std::weak_ptr<Owner> weak = owner;
    const auto read = std::make_shared<std::atomic<std::size_t>>();
    const auto work = [read, captured = std::string(100, 'x')](Owner& self) {
        self.Entered.set_value();
        self.MayGoOn.get_future().wait();
        *read = captured.find_last_of('x');
    };
    const PendingTaskHandle task = owner->Scheduler->Schedule(WeakAction(weak, work), 0);

    owner->Entered.get_future().wait();
    owner->Scheduler->Remove(task);
    // The run is now the last owner, and destroys its own scheduler.
    owner.reset();
    weak.lock()->MayGoOn.set_value();

    ASSERT_TRUE(PollUntil([&] { return weak.expired(); }));
    EXPECT_EQ(*read, 99U);
}

TEST(TaskSchedulerThreadsTest, RemoveAllCatchesEveryTaskThatHasRun) {
    for (int round = 0; round < 200; ++round) {
        TaskScheduler scheduler;
        const auto hasRun = std::make_shared<std::atomic<bool>>();
        auto task = std::async(std::launch::async,
                               [&] { return scheduler.ScheduleOnInterval([hasRun] { *hasRun = true; }, 0, 1, false); });
        while (!*hasRun) std::this_thread::yield();
        scheduler.RemoveAll();
        ASSERT_TRUE(task.get()->IsCompleted());
    }
}

}  // namespace
}  // namespace Velmor

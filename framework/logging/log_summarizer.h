#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "framework/logging/logger.h"

namespace Velmor {

/// Keeps a flood of error lines from one source (a peer, say) short. Of its lines in each interval, the first few are
/// written and the rest only counted; the count is written once the interval is over, by the source's next line or by
/// `Flush`. Intervals run on `Base::Time`. Safe from any thread.
///
/// It keeps an interval for at most `kMostSources` sources at once: the lines of any further source are summarised
/// together, as those of `kOtherSources`, until `Flush` has forgotten some.
class LogSummarizer {
public:
    static constexpr std::size_t kMostSources = 1024;
    static constexpr std::string_view kOtherSources = "Other sources";

    /// The logger must outlive this.
    LogSummarizer(IVelmorLogger& logger, int linesPerInterval, Base::TimeSpan interval);

    /// `source` tells the sources apart, and begins the line of the count: "{source}: {count} more in {interval}".
    void Error(std::string_view source, std::string_view message);
    /// Writes the counts of the intervals that are over, and forgets their sources. Call it now and then: a source
    /// that has fallen silent writes no next line.
    void Flush();
    /// How many sources it keeps an interval for.
    std::size_t SourceCount() const;

private:
    struct Interval {
        Base::TimeSpan Start;
        int Written = 0;
        int LeftOut = 0;
    };

    void WriteCount(std::string_view source, const Interval& interval) const;

    IVelmorLogger& _logger;
    const int _linesPerInterval;
    const Base::TimeSpan _interval;

    mutable std::mutex _mutex;
    std::map<std::string, Interval, std::less<>> _intervals;
};

/// A logger whose error lines go through a `LogSummarizer`, summarised by their sender: the peer whose message a thread
/// is handling while it logs, named by a `Sender` on that thread. A peer that makes the rules refuse it again and again
/// gets a few lines an interval and then a count, whatever numbers its lines hold. Lines that no sender caused, as from
/// timers, are summarised together. Other lines pass as they are. Call `Flush` now and then.
class SummarizingLogger final : public IVelmorLogger {
public:
    /// What error lines stand under when no sender is named.
    static constexpr std::string_view kNoSender = "Lines of no sender";

    /// Names the sender of the error lines that this thread logs while it lives. Senders nest.
    class Sender {
    public:
        /// `name` begins the line of the count. It must outlive this.
        explicit Sender(std::string_view name);
        ~Sender();
        Sender(const Sender&) = delete;
        Sender& operator=(const Sender&) = delete;

    private:
        const std::string_view _name;
        const Sender* const _outer;
    };

    SummarizingLogger(std::shared_ptr<IVelmorLogger> logger, int linesPerInterval, Base::TimeSpan interval)
        : _logger(std::move(logger)), _summarizer(*_logger, linesPerInterval, interval) {}

    void Flush() { _summarizer.Flush(); }
    const LogSummarizer& Summarizer() const { return _summarizer; }

    void Error(std::string_view message) override;
    void Error(const std::exception& error) override { Error(std::string_view(error.what())); }
    void Error(std::string_view sourceName, std::string_view action, std::string_view message) override {
        _logger->Error(sourceName, action, message);
    }
    void LogWarning(std::string_view message) override { _logger->Warning(message); }
    void LogWarning(std::string_view sourceName, std::string_view action, std::string_view message) override {
        _logger->Warning(sourceName, action, message);
    }
    void LogInfo(std::string_view message) override { _logger->Info(message); }
    void LogDebug(std::string_view message) override { _logger->Debug(message); }
    void LogInfo(std::string_view sourceName, std::string_view action, std::string_view message) override {
        _logger->Info(sourceName, action, message);
    }

private:
    const std::shared_ptr<IVelmorLogger> _logger;
    LogSummarizer _summarizer;
};

}  // namespace Velmor

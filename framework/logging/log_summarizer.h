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
class LogSummarizer {
public:
    /// The logger must outlive this.
    LogSummarizer(IVelmorLogger& logger, int linesPerInterval, Base::TimeSpan interval);

    /// `source` tells the sources apart, and begins the line of the count: "{source}: {count} more in {interval}".
    void Error(std::string_view source, std::string_view message);
    /// Writes the counts of the intervals that are over, and forgets their sources. Call it now and then: a source
    /// that has fallen silent writes no next line.
    void Flush();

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

    std::mutex _mutex;
    std::map<std::string, Interval, std::less<>> _intervals;
};

/// A logger whose error lines go through a `LogSummarizer`, each line its own source: a line that comes again and
/// again, as from a peer that repeats what the rules refuse, is written a few times an interval and then counted.
/// Other lines pass as they are. Call `Flush` now and then.
class SummarizingLogger final : public IVelmorLogger {
public:
    SummarizingLogger(std::shared_ptr<IVelmorLogger> logger, int linesPerInterval, Base::TimeSpan interval)
        : _logger(std::move(logger)), _summarizer(*_logger, linesPerInterval, interval) {}

    void Flush() { _summarizer.Flush(); }

    void Error(std::string_view message) override { _summarizer.Error(message, message); }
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

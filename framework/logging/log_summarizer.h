#pragma once

#include <map>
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

}  // namespace Velmor

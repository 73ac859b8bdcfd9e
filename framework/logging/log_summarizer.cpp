#include "framework/logging/log_summarizer.h"

#include <fmt/core.h>

#include "base/time_source.h"

namespace Velmor {

LogSummarizer::LogSummarizer(IVelmorLogger& logger, int linesPerInterval, Base::TimeSpan interval)
    : _logger(logger), _linesPerInterval(linesPerInterval), _interval(interval) {}

void LogSummarizer::Error(std::string_view source, std::string_view message) {
    const Base::TimeSpan now = Base::Time::Elapsed();
    const std::scoped_lock lock(_mutex);
    auto entry = _intervals.find(source);
    if (entry == _intervals.end()) entry = _intervals.emplace(source, Interval{.Start = now}).first;
    Interval& interval = entry->second;
    if (now - interval.Start >= _interval) {
        WriteCount(source, interval);
        interval = {.Start = now};
    }
    if (interval.Written < _linesPerInterval) {
        ++interval.Written;
        _logger.Error(message);
    } else {
        ++interval.LeftOut;
    }
}

void LogSummarizer::Flush() {
    const Base::TimeSpan now = Base::Time::Elapsed();
    const std::scoped_lock lock(_mutex);
    std::erase_if(_intervals, [&](const auto& entry) {
        if (now - entry.second.Start < _interval) return false;
        WriteCount(entry.first, entry.second);
        return true;
    });
}

void LogSummarizer::WriteCount(std::string_view source, const Interval& interval) const {
    if (interval.LeftOut == 0) return;
    _logger.Error(fmt::format("{}: {} more in {}", source, interval.LeftOut, Base::ToString(_interval)));
}

}  // namespace Velmor

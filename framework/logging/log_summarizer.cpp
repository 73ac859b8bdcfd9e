/*
 * Writes the first few error lines of each source per interval and counts the rest.
 * SummarizingLogger takes the source from a thread-local name that Sender objects set and restore;
 * LogSummarizer then finds that source's interval under its mutex.
 */
#include "framework/logging/log_summarizer.h"

#include <fmt/core.h>

#include "base/time_source.h"

namespace Velmor {
namespace {

thread_local const SummarizingLogger::Sender* tCurrentSender = nullptr;
thread_local std::string_view tCurrentSenderName = SummarizingLogger::kNoSender;

}  // namespace

LogSummarizer::LogSummarizer(IVelmorLogger& logger, int linesPerInterval, Base::TimeSpan interval)
    : _logger(logger), _linesPerInterval(linesPerInterval), _interval(interval) {}

void LogSummarizer::Error(std::string_view source, std::string_view message) {
    const Base::TimeSpan now = Base::Time::Elapsed();
    // Held while the logger writes, so that logger must not log back into this summarizer.
    const std::scoped_lock lock(_mutex);
    auto entry = _intervals.find(source);
    if (entry == _intervals.end() && _intervals.size() >= kMostSources) {
        // New sources beyond the limit share one extra entry, so the map holds at most 1025.
        source = kOtherSources;
        entry = _intervals.find(source);
    }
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

std::size_t LogSummarizer::SourceCount() const {
    const std::scoped_lock lock(_mutex);
    return _intervals.size();
}

void LogSummarizer::WriteCount(std::string_view source, const Interval& interval) const {
    if (interval.LeftOut == 0) return;
    _logger.Error(fmt::format("{}: {} more in {}", source, interval.LeftOut, Base::ToString(_interval)));
}

SummarizingLogger::Sender::Sender(std::string_view name) : _name(name), _outer(tCurrentSender) {
    tCurrentSender = this;
    tCurrentSenderName = _name;
}

// A Sender must end on its own thread and before its outer one, whose name comes back here.
SummarizingLogger::Sender::~Sender() {
    tCurrentSender = _outer;
    tCurrentSenderName = _outer ? _outer->_name : kNoSender;
}

void SummarizingLogger::Error(std::string_view message) {
    _summarizer.Error(tCurrentSenderName, message);
}

}  // namespace Velmor

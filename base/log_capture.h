/*
 * Swaps itself in as the console's sink and copies each line into lists that tests of the content
 * can query. Lines may come from several threads, so the lists are reached only under `_mutex`.
 * Nested captures must end in reverse order, as each one restores the sink it found.
 */
#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "base/log.h"

namespace Base {

/// Keeps the console's lines, in place of printing them, for as long as it lives.
class LogCapture {
public:
    LogCapture()
        : _previous(Log::Redirect([this](Log::Level level, std::string_view text) {
              const std::scoped_lock lock(_mutex);
              _lines.emplace_back(text);
              if (level == Log::Level::Error) _errors.emplace_back(text);
          })) {}
    // `Redirect` waits for the console's lock, which is held while a sink runs, so no other thread
    // is still inside the lambda when the lists go.
    ~LogCapture() { Log::Redirect(std::move(_previous)); }

    std::vector<std::string> Lines() const {
        const std::scoped_lock lock(_mutex);
        return _lines;
    }

    std::vector<std::string> Errors() const {
        const std::scoped_lock lock(_mutex);
        return _errors;
    }

    /// How many lines of any level hold `text`.
    int Count(std::string_view text) const {
        const auto holdsText = [text](const std::string& line) { return line.find(text) != std::string::npos; };
        // Counts lines, not occurrences, in a copy.
        return static_cast<int>(std::ranges::count_if(Lines(), holdsText));
    }
    bool Contains(std::string_view text) const { return Count(text) > 0; }

    void Clear() {
        const std::scoped_lock lock(_mutex);
        _lines.clear();
        _errors.clear();
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
    // Declared last: its initialiser starts the capture, which needs the mutex and lists.
    Log::Sink _previous;
};

}  // namespace Base

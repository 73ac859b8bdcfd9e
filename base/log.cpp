#include "base/log.h"

#include <cstdio>
#include <mutex>

namespace Base::Log {
namespace {

struct Console {
    std::recursive_mutex Mutex;
    Sink Redirected;
};

// Never destroyed: timer threads and static destructors may log until the very end.
Console& TheConsole() {
    static auto* console = new Console;
    return *console;
}

std::string_view Prefix(Level level) {
    if (level == Level::Error) return "error: ";
    return level == Level::Warning ? "warning: " : "";
}

}  // namespace

Sink Redirect(Sink sink) {
    const std::scoped_lock lock(TheConsole().Mutex);
    return std::exchange(TheConsole().Redirected, std::move(sink));
}

void Write(Level level, std::string_view text) {
    Console& console = TheConsole();
    const std::scoped_lock lock(console.Mutex);
    if (console.Redirected) return console.Redirected(level, text);

    // Not fmt::print, which throws when standard error is closed.
    const std::string line = fmt::format("{}{}\n", Prefix(level), text);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void CurrentError(std::string_view context) noexcept {
    Error("Unhandled error in {}: {}", context, ErrorText());
}

}  // namespace Base::Log

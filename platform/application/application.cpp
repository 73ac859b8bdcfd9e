/*
 * Answers questions about the device from environment variables and system calls, and hands
 * addresses to an external opener program. `OpenUrl` checks an address, spawns the opener and
 * records it in `_openers`. Each later `Poll` reads the opener's pipe and then checks whether the
 * process has ended, without waiting for either. The two may finish in any order, so a record
 * stays until both are done.
 */
#include "platform/application/application.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <strings.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/log.h"

namespace Platform {
namespace {

// An unset variable reads as an empty one. The view points into the environment itself, so it
// isn't for keeping.
std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

bool IsSafeToOpen(const std::string& url) {
    const auto hasScheme = [&url](std::string_view scheme) {
        return strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
    };
    // Unsigned, because the bytes of UTF-8 text from 0x80 up would be negative in a signed char
    // and count as control characters.
    const auto isControl = [](unsigned char character) { return character < ' '; };
    return (hasScheme("http://") || hasScheme("https://") || hasScheme("mailto:")) &&
           std::ranges::none_of(url, isControl);
}

struct Started {
    pid_t Process = 0;
    Base::FileDescriptor Output;
};

/// Starts a program with one argument and no shell in between. Its standard output and error go, both, to the pipe
/// that is returned, which never blocks.
Started Spawn(std::string program, std::string argument) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "a pipe for " + program);
    Started started{.Output = Base::FileDescriptor(ends[0])};
    // Closes our copy of the write end on return. While it stayed open, `Listen` would never see
    // the end of the output.
    const Base::FileDescriptor input(ends[1]);
    // Set on the read end alone: the opener's own writes still block in the usual way when the
    // pipe is full.
    fcntl(ends[0], F_SETFL, fcntl(ends[0], F_GETFL) | O_NONBLOCK);

    // A child would inherit the signals that `TerminationSignals` blocks.
    sigset_t noSignals;
    sigemptyset(&noSignals);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The duplicates don't inherit close-on-exec, so they outlive the exec while the pipe's
    // original ends close.
    posix_spawn_file_actions_adddup2(&files, input.Number(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&files, input.Number(), STDERR_FILENO);
    // A browser would keep our sockets open long after we have gone.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    char* const arguments[] = {program.data(), argument.data(), nullptr};
    // Looks the program up in `PATH`. It returns its error instead of setting `errno`, so the
    // clean-up below can't overwrite it.
    const int error = posix_spawnp(&started.Process, program.c_str(), &files, &attributes, arguments, environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) throw std::system_error(error, std::generic_category(), program);
    return started;
}

std::string HowItEnded(int status) {
    if (WIFSIGNALED(status)) return fmt::format("was ended by signal {}", WTERMSIG(status));
    return fmt::format("ended with status {}", WEXITSTATUS(status));
}

/// The first line of what a program said, as one line of our log.
std::string FirstLine(std::string_view heard) {
    std::string line(heard.substr(0, heard.find('\n')));
    std::ranges::replace_if(line, [](unsigned char character) { return character < ' ' || character == 0x7F; }, ' ');
    return line;
}

}  // namespace

Application::Application(std::string urlOpener) : _urlOpener(std::move(urlOpener)) {}

// A last look that reports openers which have already failed. One that is still running is left to
// run.
Application::~Application() {
    Poll();
}

std::string Application::OperatingSystem() const {
    utsname system{};
    uname(&system);
    return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

SystemLanguage Application::Language() const {
    // In the order of precedence that POSIX gives them. An empty variable counts as unset: with
    // `LC_ALL` empty and `LANG` "de_DE.UTF-8", `LANG` decides.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::string_view locale = Environment(variable); !locale.empty()) return LanguageOfLocale(locale);
    }
    return SystemLanguage::Unknown;
}

bool Application::IsInternetReachable() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, &freeifaddrs);

    for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
        // An interface has an entry for each of its addresses, and one without an address has a
        // null pointer here.
        const int family = entry->ifa_addr != nullptr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        const bool isLive = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        if (isLive && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

void Application::OpenUrl(const std::string& url) {
    if (!IsSafeToOpen(url)) {
        Base::Log::Error("[Application] Refused to open '{}': not an http, https or mailto address", url);
        return;
    }
    Base::Log::Info("[Application] Opening {}", url);
    if (_urlOpener.empty()) return;

    // Clears out finished openers before another is added.
    Poll();
    // A desktop without an opener is one that a player may well have: the game goes on without the page.
    try {
        auto [process, output] = Spawn(_urlOpener, url);
        _openers.push_back({.Url = url, .Process = process, .Output = std::move(output)});
    } catch (const std::system_error& error) {
        Base::Log::Warning("[Application] Can't open {}: {}", url, error.what());
    }
}

void Application::Poll() {
    for (Opener& opener : _openers) {
        Listen(opener);
        // Zero marks a process already reaped; `waitpid` would take it to mean any child in our
        // process group.
        if (opener.Process != 0) Reap(opener);
    }
    std::erase_if(_openers, [](const Opener& opener) { return opener.Process == 0 && !opener.Output; });
}

void Application::Listen(Opener& opener) {
    // Enough for a frame: whatever a browser goes on saying, it can't hold the frame up.
    constexpr int kReadsPerPoll = 16;
    // At most 16 reads of 4096 bytes, 64 KiB a call. An interrupted read uses up one of them.
    for (int count = 0; count < kReadsPerPoll && opener.Output; ++count) {
        char chunk[kHeardLimit];
        const ssize_t size = read(opener.Output.Number(), chunk, sizeof chunk);
        if (size < 0 && errno == EINTR) continue;
        if (size < 0 && errno == EAGAIN) return;
        // Zero means that every holder of the write end has closed it. Other errors end the
        // listening too, and emptying `Output` is what lets `Poll` drop the record.
        if (size <= 0) {
            opener.Output = {};
            return;
        }
        // With 4000 bytes heard and 200 read, 96 are kept. At the limit nothing more is, but
        // reading goes on so that the writer doesn't stall on a full pipe.
        const std::size_t kept = std::min(static_cast<std::size_t>(size), kHeardLimit - opener.Heard.size());
        opener.Heard.append(chunk, kept);
    }
}

void Application::Reap(Opener& opener) {
    int status = 0;
    const pid_t reaped = waitpid(opener.Process, &status, WNOHANG);
    if (reaped == 0 || (reaped < 0 && errno == EINTR)) return;
    // Cleared before anything else, since the system may give the number to another process once
    // this one is reaped.
    opener.Process = 0;
    // When `waitpid` itself fails, `status` tells nothing, so there is no warning.
    if (reaped < 0 || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) return;

    // All that it wrote before it ended is in the pipe now.
    Listen(opener);
    const std::string said = FirstLine(opener.Heard);
    Base::Log::Warning("[Application] Can't open {}: {} {}{}{}", opener.Url, _urlOpener, HowItEnded(status),
                       said.empty() ? "" : ": ", said);
}

void Application::NotifyQuit() {
    // The flag is set before the signal is raised, so a handler that calls this again returns at
    // once.
    if (std::exchange(_isQuitNotified, true)) return;
    Base::Log::Guarded("[Application] Quitting", [this] { _onQuit.Raise(); });
}

std::filesystem::path DefaultDataFolder() {
    std::filesystem::path dataHome = Environment("XDG_DATA_HOME");
    // A relative path is ignored just as an unset one is.
    if (!dataHome.is_absolute()) dataHome = std::filesystem::path(Environment("HOME")) / ".local/share";
    return dataHome / "ridiver";
}

}  // namespace Platform

#include "platform/application/application.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <system_error>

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

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

bool IsSafeToOpen(const std::string& url) {
    const auto hasScheme = [&url](std::string_view scheme) {
        return strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
    };
    const auto isControl = [](unsigned char character) { return character < ' '; };
    return (hasScheme("http://") || hasScheme("https://") || hasScheme("mailto:")) &&
           std::ranges::none_of(url, isControl);
}

/// Starts a program with one argument and no shell in between.
pid_t Spawn(std::string program, std::string argument) {
    // A child would inherit the signals that `TerminationSignals` blocks.
    sigset_t noSignals;
    sigemptyset(&noSignals);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);

    // A browser would keep our sockets open long after we have gone.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    pid_t process = 0;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    const int error = posix_spawnp(&process, program.c_str(), &files, &attributes, arguments, environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) throw std::system_error(error, std::generic_category(), program);
    return process;
}

}  // namespace

Application::Application(std::string urlOpener) : _urlOpener(std::move(urlOpener)) {}

std::string Application::OperatingSystem() const {
    utsname system{};
    uname(&system);
    return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

SystemLanguage Application::Language() const {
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

    std::erase_if(_openerProcesses, [](pid_t process) { return waitpid(process, nullptr, WNOHANG) != 0; });
    // A desktop without an opener is one that a player may well have: the game goes on without the page.
    try {
        _openerProcesses.push_back(Spawn(_urlOpener, url));
    } catch (const std::system_error& error) {
        Base::Log::Warning("[Application] Can't open {}: {}", url, error.what());
    }
}

void Application::NotifyQuit() {
    if (std::exchange(_isQuitNotified, true)) return;
    Base::Log::Guarded("[Application] Quitting", [this] { _onQuit.Raise(); });
}

std::filesystem::path DefaultDataFolder() {
    std::filesystem::path dataHome = Environment("XDG_DATA_HOME");
    if (!dataHome.is_absolute()) dataHome = std::filesystem::path(Environment("HOME")) / ".local/share";
    return dataHome / "ridiver";
}

}  // namespace Platform

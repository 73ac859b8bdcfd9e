#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "base/signal.h"
#include "platform/application/system_language.h"

namespace Platform {

/// The running program and the device under it. Main thread only.
class IApplication {
public:
    virtual ~IApplication() = default;

    virtual std::string Version() const = 0;
    /// Such as "Linux 6.1.0 x86_64".
    virtual std::string OperatingSystem() const = 0;
    virtual SystemLanguage Language() const = 0;
    /// Whether the device is on a network at all; nothing is sent to find out.
    virtual bool IsInternetReachable() const = 0;

    /// Hands an http, https or mailto address to the desktop. Anything else is refused and logged.
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void SetScreenSleepAllowed(bool allowed) = 0;

    /// Asks the frame loop to end after this frame.
    virtual void Quit() = 0;
    /// Raised once, when the frame loop has ended and the scenes still stand.
    virtual const Base::Signal<>& OnQuit() const = 0;
};

class Application final : public IApplication {
public:
    /// `urlOpener` is the program that opens addresses; with none they are only logged.
    explicit Application(std::string urlOpener = {});
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application() override;

    std::string Version() const override { return RIDIVER_VERSION; }
    std::string OperatingSystem() const override;
    SystemLanguage Language() const override;
    bool IsInternetReachable() const override;

    void OpenUrl(const std::string& url) override;
    void SetScreenSleepAllowed(bool allowed) override { _isScreenSleepAllowed = allowed; }

    void Quit() override { _isQuitRequested = true; }
    const Base::Signal<>& OnQuit() const override { return _onQuit; }

    // For the frame loop.
    bool IsScreenSleepAllowed() const { return _isScreenSleepAllowed; }
    bool IsQuitRequested() const { return _isQuitRequested; }
    /// Raises `OnQuit`, the first time only.
    void NotifyQuit();
    /// Once a frame: reads what the openers have written, reaps those that have ended, and warns once of each that
    /// failed. Never waits.
    void Poll();

private:
    /// A started opener. Its output comes here, not to our console: the first `kHeardLimit` bytes are kept for the
    /// warning, and the rest is read and dropped. A browser that it starts may hold the output long after it has gone.
    struct Opener {
        std::string Url;
        int Process = 0;
        Base::FileDescriptor Output;
        std::string Heard;
    };
    static constexpr std::size_t kHeardLimit = 4096;

    void Listen(Opener& opener);
    void Reap(Opener& opener);

    std::string _urlOpener;
    std::vector<Opener> _openers;
    Base::Signal<> _onQuit;
    bool _isScreenSleepAllowed = true;
    bool _isQuitRequested = false;
    bool _isQuitNotified = false;
};

/// `$XDG_DATA_HOME/ridiver`, by default `~/.local/share/ridiver`.
std::filesystem::path DefaultDataFolder();

}  // namespace Platform

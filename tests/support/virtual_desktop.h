#pragma once

#include <cstdlib>
#include <optional>
#include <sstream>

#include "base/child_process.h"

namespace Testing {

/// An X server of its own, on which this process and its children open their windows while it lives. With no window
/// manager, a window of its size covers it exactly and the keyboard follows the pointer. With one, windows get frames
/// and title bars as on a desktop.
class VirtualDesktop {
public:
    /// A light one, from the distribution's packages.
    static constexpr const char* kWindowManager = "openbox";

    explicit VirtualDesktop(const std::string& size = "1280x720", bool withWindowManager = false)
        : _server({"Xvfb", "-displayfd", "1", "-screen", "0", size + "x24", "-nolisten", "tcp", "-noreset"}) {
        const auto number = _server.ReadLine();
        if (!number) throw Base::Error("Xvfb did not start");
        setenv("DISPLAY", (':' + *number).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        if (!withWindowManager) return;

        // It starts the command once it manages the screen, and the command's words come down the same pipe.
        _windowManager.emplace(std::vector<std::string>{kWindowManager, "--startup", "echo managing"});
        for (auto line = _windowManager->ReadLine(); line != "managing"; line = _windowManager->ReadLine()) {
            if (!line) throw Base::Error(std::string(kWindowManager) + " did not start");
        }
    }

    /// Whether the window manager can be started here.
    static bool HasWindowManager() {
        std::istringstream path(std::getenv("PATH") ? std::getenv("PATH") : "");
        for (std::string folder; std::getline(path, folder, ':');) {
            if (access((folder + '/' + kWindowManager).c_str(), X_OK) == 0) return true;
        }
        return false;
    }

    ~VirtualDesktop() {
        unsetenv("DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
    }

    /// Acts as the user, in xdotool's words: "mousemove 100 200 click 1". Points count from the upper left corner.
    void Do(const std::string& actions) const {
        std::vector<std::string> command{"xdotool"};
        std::istringstream words(actions);
        for (std::string word; words >> word;) command.push_back(word);
        if (Base::ChildProcess(std::move(command)).Wait() != 0) throw Base::Error("xdotool failed at: " + actions);
    }

    /// What xdotool prints for these words, such as "search --sync --name Title getwindowgeometry --shell".
    std::string Ask(const std::string& words) const { return Print("xdotool " + words); }

    /// What a program prints, such as "xprop -root _NET_WORKAREA".
    std::string Print(const std::string& command) const {
        std::vector<std::string> words;
        std::istringstream split(command);
        for (std::string word; split >> word;) words.push_back(word);
        const Base::ChildProcess program(std::move(words));
        std::string output;
        while (const auto line = program.ReadLine()) output += *line + '\n';
        return output;
    }

private:
    Base::ChildProcess _server;
    std::optional<Base::ChildProcess> _windowManager;
};

}  // namespace Testing

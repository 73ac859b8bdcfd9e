#pragma once

#include <cstdlib>
#include <sstream>

#include "base/child_process.h"

namespace Testing {

/// An X server of its own, on which this process and its children open their windows while it lives. With no window
/// manager, a window of 1280 by 720 covers it exactly and the keyboard follows the pointer.
class VirtualDesktop {
public:
    VirtualDesktop() {
        const auto number = _server.ReadLine();
        if (!number) throw Base::Error("Xvfb did not start");
        setenv("DISPLAY", (':' + *number).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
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

private:
    Base::ChildProcess _server{
        {"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp", "-noreset"}};
};

}  // namespace Testing

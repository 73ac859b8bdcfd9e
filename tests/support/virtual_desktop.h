#pragma once

#include <cstdlib>
#include <sstream>

#include "base/child_process.h"

namespace Testing {

/// An X server of its own, on which this process and its children open their windows while it lives. With no window
/// manager, a window of its size covers it exactly and the keyboard follows the pointer.
class VirtualDesktop {
public:
    explicit VirtualDesktop(const std::string& size = "1280x720")
        : _server({"Xvfb", "-displayfd", "1", "-screen", "0", size + "x24", "-nolisten", "tcp", "-noreset"}) {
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

    /// What xdotool prints for these words, such as "search --sync --name Title getwindowgeometry --shell".
    std::string Ask(const std::string& words) const {
        std::vector<std::string> command{"xdotool"};
        std::istringstream split(words);
        for (std::string word; split >> word;) command.push_back(word);
        const Base::ChildProcess xdotool(std::move(command));
        std::string output;
        while (const auto line = xdotool.ReadLine()) output += *line + '\n';
        return output;
    }

private:
    Base::ChildProcess _server;
};

}  // namespace Testing

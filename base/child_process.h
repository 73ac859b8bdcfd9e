/*
 * Starts a program with its standard output on a pipe, reads that output by lines and collects the
 * exit code. Construction either leaves a started child and an open read end, or closes both ends
 * and throws. `_status` is filled once the child has been waited for, and signalling and waiting
 * both check it first.
 */
#pragma once

#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/errors.h"

namespace Base {

/// Another program, with its standard output piped here. It is ended, if need be, with this object.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> command) {
        std::vector<char*> arguments;
        for (std::string& word : command) arguments.push_back(word.data());
        arguments.push_back(nullptr);

        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) throw Error("Cannot make a pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The duplicate lacks the close-on-exec flag, so it outlives the exec while both original
        // ends close.
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        const int error = posix_spawnp(&_id, arguments[0], &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // If this process kept a write end, `ReadLine` would never meet the end of the output.
        close(ends[1]);
        _output = ends[0];
        if (error == 0) return;
        // No destructor runs after a throwing constructor, so the read end is closed by hand.
        close(_output);
        throw Error("Cannot start " + command[0]);
    }

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    ~ChildProcess() {
        Signal(SIGTERM);
        // Closed before the wait, so that a child blocked on a full pipe can't hold it up forever.
        close(_output);
        Wait();
    }

    /// Waits for it. Empty once the output has ended.
    std::optional<std::string> ReadLine() const {
        std::string line;
        // Single bytes, so that nothing past the newline is taken from the pipe.
        for (char letter; read(_output, &letter, 1) == 1; line += letter) {
            if (letter == '\n') return line;
        }
        return std::nullopt;
    }

    pid_t Id() const { return _id; }

    void Signal(int number) const {
        // After the wait the system may give the id to another process.
        if (!_status) kill(_id, number);
    }

    /// The exit code, or 128 plus the signal that ended it.
    int Wait() {
        // Only a successful wait is stored, and later calls return it: SIGTERM, 15, gives 143. A
        // failed wait gives -1.
        if (int status = 0; !_status && waitpid(_id, &status, 0) == _id) {
            _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        return _status.value_or(-1);
    }

private:
    pid_t _id = 0;
    int _output = -1;
    std::optional<int> _status;
};

}  // namespace Base

#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

namespace cricket {

/// A folder that lasts as long as this does. Its name holds what a careless URI would trip on.
struct ScratchFolder {
    ScratchFolder() { path = mkdtemp(path.data()) ? path : ""; }
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    std::string path = std::filesystem::temp_directory_path() / "cricket 100%?#-XXXXXX";
};

/// A forked process whose standard output can be read. It is ended, at the latest, with this object.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<void()>& work) {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0 || (id_ = fork()) < 0) std::abort();
        if (id_ == 0) {
            dup2(ends[1], STDOUT_FILENO);
            work();
            _exit(EXIT_FAILURE);
        }
        close(ends[1]);
        output_ = ends[0];
    }
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess() {
        end(SIGTERM);
        close(output_);
    }

    /// Waits for it; empty once the process has gone.
    std::string readLine() const {
        std::string line;
        for (char letter = 0; read(output_, &letter, 1) == 1 && letter != '\n';) line += letter;
        return line;
    }

    /// Waits for it to end by itself.
    int exitCode() {
        int status = 0;
        if (id_ == 0 || waitpid(std::exchange(id_, 0), &status, 0) < 0) return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    void end(int signal) {
        if (id_ == 0) return;
        kill(id_, signal);
        waitpid(std::exchange(id_, 0), nullptr, 0);
    }

private:
    pid_t id_ = 0;
    int output_ = -1;
};

}  // namespace cricket

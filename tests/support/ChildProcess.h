#pragma once

#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace orx::testing {

// What the work in a child process sends back: a code and a text.
struct ChildReport {
    int code;
    std::string text;
};

// Runs `work` in a child process and gives up on it after `limit`: work that
// blocks, reads without end, sets limits on its process, throws or is ended
// by a signal must fail the test, not hang it, fill the memory or end it.
// Nothing when the child did not send its whole report and exit.
inline std::optional<ChildReport> runInChildProcess(const std::function<ChildReport()>& work,
                                                    std::chrono::milliseconds limit) {
    int channel[2];
    if (::pipe(channel) != 0) {
        return std::nullopt;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        // The child never returns into the test program, whatever the work
        // does.
        ::close(channel[0]);
        try {
            const ChildReport report = work();
            const std::string message = std::to_string(report.code) + "\n" + report.text;
            std::size_t done = 0;
            while (done < message.size()) {
                const ssize_t written =
                    ::write(channel[1], message.data() + done, message.size() - done);
                if (written <= 0) {
                    ::_exit(100);
                }
                done += static_cast<std::size_t>(written);
            }
            ::_exit(0);
        } catch (...) {
            ::_exit(101);
        }
    }
    ::close(channel[1]);
    std::string received;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    bool finished = false;
    while (!finished) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{channel[0], POLLIN, 0};
        if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
            break;
        }
        char buffer[4096];
        const ssize_t got = ::read(channel[0], buffer, sizeof buffer);
        if (got <= 0) {
            finished = true;
        } else {
            received.append(buffer, static_cast<std::size_t>(got));
        }
    }
    ::close(channel[0]);
    if (!finished) {
        ::kill(child, SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    const std::size_t codeEnd = received.find('\n');
    if (!finished || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        codeEnd == std::string::npos) {
        return std::nullopt;
    }
    return ChildReport{std::stoi(received.substr(0, codeEnd)), received.substr(codeEnd + 1)};
}

} // namespace orx::testing

#pragma once
// Runs the orvantis program as a child process with a bounded time and gives back its
// exit status, standard output and standard error.

#include <optional>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace orv::test {

enum class Output {
    Captured,   // read back into ProgramRun::out
    DevFull,    // every write fails with "no space left"
    ClosedPipe, // a pipe whose reader has gone
};

struct ProgramRun {
    int status = -1; // the exit status; -1 when it ended by a signal or timed out
    std::string out, err;
};

// Runs ORVANTIS_PROGRAM with args; the child is killed after timeoutSeconds.
ProgramRun runProgram(const std::vector<std::string>& args, Output output = Output::Captured,
                      unsigned timeoutSeconds = 30);

// Who the program runs as: the test's user, or, when the test runs as root, the user
// "nobody" (root reads any file, so a test of permissions must not run as root).
enum class RunAs { TestUser, Unprivileged };

// The program left running while the test acts on it; killed if it still runs at the end.
class RunningProgram {
public:
    // Starts ORVANTIS_PROGRAM with args and the environment variables (they replace the
    // test's own of the same name); its output goes to the test's output.
    RunningProgram(const std::vector<std::string>& args,
                   const std::vector<std::pair<std::string, std::string>>& environment,
                   RunAs runAs = RunAs::TestUser);
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // True once the program has its own handler for the signal (read from /proc), within timeoutMs.
    bool waitUntilCaught(int signalNumber, int timeoutMs) const;
    void signal(int signalNumber) const;
    // The end within timeoutMs: the exit status, -1 when a signal ended it, nothing while it runs.
    std::optional<int> waitForEnd(int timeoutMs);

private:
    pid_t pid_ = -1;
};

} // namespace orv::test

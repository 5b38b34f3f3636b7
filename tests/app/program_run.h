#pragma once
// Runs the orvantis program as a child process with a bounded time and gives back its
// exit status, standard output and standard error.

#include <string>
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

} // namespace orv::test

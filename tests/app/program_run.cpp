#include "program_run.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orv::test {

namespace {

void readAvailable(int& fd, std::string& into) {
    char buffer[4096];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
        into.append(buffer, static_cast<std::size_t>(n));
        return;
    }
    ::close(fd);
    fd = -1;
}

} // namespace

ProgramRun runProgram(const std::vector<std::string>& args, Output output, unsigned timeoutSeconds) {
    int outPipe[2], errPipe[2];
    if (::pipe(outPipe) != 0 || ::pipe(errPipe) != 0) return {};
    if (output == Output::ClosedPipe) {
        ::close(outPipe[0]);
        outPipe[0] = -1;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(timeoutSeconds); // survives exec: a hang ends in SIGALRM
        const int devNull = ::open("/dev/null", O_RDONLY);
        ::dup2(devNull, STDIN_FILENO);
        if (output == Output::DevFull) {
            const int full = ::open("/dev/full", O_WRONLY);
            ::dup2(full, STDOUT_FILENO);
        } else {
            ::dup2(outPipe[1], STDOUT_FILENO);
        }
        ::dup2(errPipe[1], STDERR_FILENO);
        std::vector<char*> argv;
        std::string program = ORVANTIS_PROGRAM;
        argv.push_back(program.data());
        std::vector<std::string> copies = args;
        for (std::string& arg : copies)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    ProgramRun run;
    int outFd = outPipe[0], errFd = errPipe[0];
    while (outFd >= 0 || errFd >= 0) {
        pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) break;
        if (outFd >= 0 && fds[0].revents) readAvailable(outFd, run.out);
        if (errFd >= 0 && fds[1].revents) readAvailable(errFd, run.err);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace orv::test

/*
 * Starts the orvantis program as a child through fork and exec, in two ways. runProgram runs it to
 * the end: it pipes standard output and error back, polls both until each reaches end of file,
 * then reaps the child and converts its wait status. RunningProgram leaves the child running with
 * a merged environment, and under setpriv when the test runs as root. The test then polls /proc
 * for the child's signal handlers, sends it signals and waits for its end; the destructor kills
 * and reaps a child that still runs.
 */
#include "program_run.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orv::test {

namespace {

// Appends whatever one read returns. A return of zero (end of file) or an error closes the
// descriptor and sets it to -1, which takes it out of the poll loop.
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
    // The read end is closed before the fork, so the child inherits a pipe with no reader and its
    // writes to standard output fail.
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
    // poll ignores a descriptor of -1, so a stream that has ended, or the closed pipe, just drops
    // out; the loop ends when both are gone.
    while (outFd >= 0 || errFd >= 0) {
        pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) break;
        if (outFd >= 0 && fds[0].revents) readAvailable(outFd, run.out);
        if (errFd >= 0 && fds[1].revents) readAvailable(errFd, run.err);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal yields -1, and so does one ended by the SIGALRM of the alarm.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

namespace {

using Moment = std::chrono::steady_clock::time_point;

Moment deadlineAfter(int timeoutMs) {
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
}

void pause() {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

} // namespace

RunningProgram::RunningProgram(const std::vector<std::string>& args,
                               const std::vector<std::pair<std::string, std::string>>& environment,
                               RunAs runAs) {
    std::vector<std::string> strings;
    // Keeps each inherited variable whose name is not given, then appends the given ones, so each
    // given name appears once, with the test's value.
    for (char** variable = environ; *variable; ++variable) {
        const std::string text = *variable;
        const std::string name = text.substr(0, text.find('='));
        if (std::none_of(environment.begin(), environment.end(),
                         [&](const auto& v) { return v.first == name; }))
            strings.push_back(text);
    }
    for (const auto& [name, value] : environment)
        strings.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& s : strings)
        envp.push_back(s.data());
    envp.push_back(nullptr);
    // setpriv changes the user and runs the program in its own place: the process stays the same.
    std::vector<std::string> words;
    // setpriv is prepended only when the effective user is root; any other user runs the program
    // directly.
    if (runAs == RunAs::Unprivileged && ::geteuid() == 0)
        words = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    words.push_back(ORVANTIS_PROGRAM);
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    pid_ = ::fork();
    if (pid_ == 0) {
        const int devNull = ::open("/dev/null", O_RDONLY);
        ::dup2(devNull, STDIN_FILENO);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
}

RunningProgram::~RunningProgram() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
}

bool RunningProgram::waitUntilCaught(int signalNumber, int timeoutMs) const {
    const Moment deadline = deadlineAfter(timeoutMs);
    const std::string status = "/proc/" + std::to_string(pid_) + "/status";
    while (std::chrono::steady_clock::now() < deadline) {
        std::ifstream file(status);
        std::string line;
        while (std::getline(file, line)) {
            if (line.rfind("SigCgt:", 0) != 0) continue;
            // SigCgt is a hexadecimal mask in which bit n-1 stands for signal n; parsing starts
            // after the seven-character prefix.
            const unsigned long long caught = std::strtoull(line.c_str() + 7, nullptr, 16);
            if (caught & (1ULL << (signalNumber - 1))) return true;
        }
        pause();
    }
    return false;
}

void RunningProgram::signal(int signalNumber) const {
    ::kill(pid_, signalNumber);
}

std::optional<int> RunningProgram::waitForEnd(int timeoutMs) {
    const Moment deadline = deadlineAfter(timeoutMs);
    // Checks at least once, so a zero timeout still reports a child that has already ended.
    do {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            // Cleared so that the destructor does not kill a pid that has already been reaped.
            pid_ = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        pause();
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

} // namespace orv::test

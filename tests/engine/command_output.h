#pragma once
// What a shell command prints on its standard output, for the tests that compare the
// engine with a reference program run at test time.

#include <cstdio>
#include <memory>
#include <string>

namespace orv::test {

inline std::string commandOutput(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    if (!pipe) return output;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
        output.append(buffer, n);
    return output;
}

} // namespace orv::test

#include "predict_command.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto has = [&](const char* option) { return std::find(args.begin(), args.end(), option) != args.end(); };
    if (has("--help") || has("-h")) {
        std::cout << orv::commandLineHelp();
        return orv::exitOk;
    }
    if (has("--predict")) return orv::runPredict(args, std::cout, std::cerr, orv::Clock::instance());
    std::cerr << orv::commandLineHelp();
    return orv::exitBadArguments;
}

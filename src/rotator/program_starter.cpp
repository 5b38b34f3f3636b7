#include "program_starter.h"

#include <QProcess>
#include <QStringList>

#include <cerrno>
#include <filesystem>
#include <unistd.h>

namespace orv::rotator {

std::optional<int> DetachedProgramStarter::startDetached(const std::string& program,
                                                         const std::vector<std::string>& arguments) {
    // A bare name would be looked up in PATH; the configured program is a file.
    const std::string path = program.find('/') == std::string::npos ? "./" + program : program;
    if (::access(path.c_str(), X_OK) != 0) return errno;
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return EACCES; // what exec reports for a folder
    QStringList list;
    for (const auto& argument : arguments)
        list << QString::fromStdString(argument);
    if (QProcess::startDetached(QString::fromStdString(path), list)) return std::nullopt;
    return ENOEXEC;
}

} // namespace orv::rotator

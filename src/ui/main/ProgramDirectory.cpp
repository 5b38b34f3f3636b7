/*
 * Picks the program directory from the --home option, the environment value, a portable install
 * beside the executable, or the user's data folder, in that order, and creates it. It also copies
 * the bundled sample element file into that directory on a first start. chooseProgramDirectory
 * returns either an absolute path or an error text, and installSampleElements takes the path it
 * chose.
 */
#include "ui/main/ProgramDirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace orv::ui {

ProgramDirectoryChoice chooseProgramDirectory(const std::optional<QString>& homeOption,
                                              const QString& environmentHome, const QString& executableDir) {
    // An empty option or an empty environment value counts as absent, so the next source is tried.
    // For example, "--home" with an empty value falls through to $ORVANTIS_HOME.
    QString path;
    if (homeOption && !homeOption->isEmpty())
        path = *homeOption;
    else if (!environmentHome.isEmpty())
        path = environmentHome;
    else if (!executableDir.isEmpty() && QFileInfo::exists(QDir(executableDir).filePath("Orvantis.ini")))
        path = executableDir;
    else if (const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
             !data.isEmpty())
        path = QDir(data).filePath(QStringLiteral("Orvantis"));

    ProgramDirectoryChoice choice;
    // This is reached only when every source failed, including an empty data location, so no path
    // is returned with the error.
    if (path.isEmpty()) {
        choice.error = QStringLiteral("no data directory could be found (use --home DIR)");
        return choice;
    }
    // A relative choice is resolved against the current working directory once here, so later file
    // paths stay valid if that directory changes.
    choice.path = QDir(path).absolutePath();
    // The path is still returned with the error so the message can name it. A directory that
    // already exists passes; the second test refuses a path that is not a directory.
    if (!QDir().mkpath(choice.path) || !QFileInfo(choice.path).isDir())
        choice.error = QStringLiteral("the data directory \"%1\" cannot be created").arg(choice.path);
    return choice;
}

bool installSampleElements(const QString& programDirectory) {
    const QDir dir(programDirectory);
    const QString target = dir.filePath(QString::fromLatin1(sampleElementFileName));
    // An existing Orvantis.ini marks a later start, so a deleted amateur.txt is not restored. An
    // existing amateur.txt is never overwritten. Both cases count as success.
    if (QFileInfo::exists(dir.filePath("Orvantis.ini")) || QFileInfo::exists(target)) return true;
    if (!QFile::copy(QStringLiteral(":/resources/amateur.txt"), target)) return false;
    // A copy from the resources is read-only; the user's file must be replaceable by downloads.
    return QFile::setPermissions(target,
                                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

} // namespace orv::ui

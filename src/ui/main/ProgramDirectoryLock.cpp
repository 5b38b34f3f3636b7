#include "ProgramDirectoryLock.h"

#include <QCoreApplication>
#include <QDir>

namespace orv::ui {

ProgramDirectoryLock::ProgramDirectoryLock(const QString& programDirectory)
    : lock_(QDir(programDirectory).filePath(QString::fromLatin1(programDirectoryLockName))) {
    // A lock is stale only when the program that holds it has ended, however old it is:
    // a program that has run for days still owns its folder.
    lock_.setStaleLockTime(0);
}

ProgramDirectoryLock::Outcome ProgramDirectoryLock::acquire() {
    if (lock_.tryLock(0)) return Outcome::Acquired;
    return lock_.error() == QLockFile::LockFailedError ? Outcome::HeldByAnother : Outcome::Unavailable;
}

QString ProgramDirectoryLock::alreadyRunningMessage(const QString& programDirectory) {
    return QCoreApplication::translate("ProgramDirectoryLock",
                                       "Orvantis already runs with the folder %1. This second start ends "
                                       "here: please use the Orvantis that runs.")
        .arg(QDir::toNativeSeparators(programDirectory));
}

} // namespace orv::ui

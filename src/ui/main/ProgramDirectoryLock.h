#pragma once
// One running Orvantis per program directory: two programs on the same folder would
// each write their settings at quit, and the last one would silently undo the other's.

#include <QLockFile>
#include <QString>

namespace orv::ui {

inline constexpr const char* programDirectoryLockName = "Orvantis.lck";

class ProgramDirectoryLock {
public:
    enum class Outcome {
        Acquired,
        HeldByAnother, // a running Orvantis uses the folder
        Unavailable    // no lock file can be made here (a read-only folder): the start goes on
    };

    explicit ProgramDirectoryLock(const QString& programDirectory);

    // Takes the folder's lock; a lock left by a program that no longer runs (a crash) is
    // taken over. The lock is released when this object goes.
    Outcome acquire();

    // The message of a second start on the same folder, in the current language.
    static QString alreadyRunningMessage(const QString& programDirectory);

private:
    QLockFile lock_;
};

} // namespace orv::ui

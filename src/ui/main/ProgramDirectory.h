#pragma once
// The program directory: where Orvantis.ini, Orvantis.dat, Orvantis.nfo and the
// user's element files live. Chosen once at start.

#include <QString>

#include <optional>

namespace orv::ui {

struct ProgramDirectoryChoice {
    QString path;  // absolute
    QString error; // why the directory cannot be used; empty when it can
};

// --home DIR, else $ORVANTIS_HOME, else the executable's folder when it already holds
// Orvantis.ini (a portable install), else "Orvantis" in the user's data folder
// (~/.local/share/Orvantis). The directory is created when missing.
ProgramDirectoryChoice chooseProgramDirectory(const std::optional<QString>& homeOption,
                                              const QString& environmentHome, const QString& executableDir);

// Copies the built-in sample element file into the directory as "amateur.txt" on a first
// start (no Orvantis.ini and no amateur.txt yet). Returns false when the copy failed.
bool installSampleElements(const QString& programDirectory);

inline constexpr const char* sampleElementFileName = "amateur.txt";

} // namespace orv::ui

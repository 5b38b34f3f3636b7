/*
 * Shows and edits free-text notes for one satellite, keyed by name and catalog number. Notes load
 * on each show made by the program and are saved on the matching hide, only when modified_ is set.
 * loading_ keeps the text set by loadNotes from counting as a user edit. setSatellite saves the
 * previous satellite's notes before switching while the window is visible. Lines pass through
 * Latin-1 in both directions.
 */
#include "ui/explorer/SatelliteNotesWindow.h"
#include "ui/explorer/SatelliteNotesWindowNames.h"

#include "data/notes_file.h"
#include "data/text_file.h"
#include "ui/dialogs/UserMessages.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVBoxLayout>

#include <filesystem>

namespace orv::ui {

SatelliteNotesWindow::SatelliteNotesWindow(data::SatInfoFile& notesFile, QString programDirectory,
                                           QWidget* parent)
    : SecondaryWindow(helpTopic, parent), notesFile_(notesFile),
      programDirectory_(std::move(programDirectory)) {
    setObjectName(QString::fromLatin1(satelliteNotesWindowNames::window));
    notesField_ = new QPlainTextEdit(this);
    notesField_->setObjectName(QString::fromLatin1(satelliteNotesWindowNames::notesField));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(notesField_);
    resize(420, 260);

    // textChanged also fires for setPlainText in loadNotes, so loading_ filters out that change.
    connect(notesField_, &QPlainTextEdit::textChanged, this, [this] {
        if (!loading_) modified_ = true;
    });
    retranslateUi();
}

void SatelliteNotesWindow::setSatellite(const std::string& name, const std::string& catalogNumber) {
    const bool shown = isVisible();
    if (shown) saveNotesIfModified();
    name_ = name;
    catalogNumber_ = catalogNumber;
    if (shown) loadNotes();
}

void SatelliteNotesWindow::retranslateUi() {
    setWindowTitle(QString::fromLatin1(name_.c_str()) + tr(" Info"));
}

// The notes come from the file on disk when it can be read, else from the loaded copy.
void SatelliteNotesWindow::loadNotes() {
    retranslateUi();
    const std::filesystem::path path =
        std::filesystem::path(programDirectory_.toStdString()) / data::notesFileName;
    // The file is read again on each load so edits made on disk appear. When it is unreadable or
    // the read fails, the copy kept in notesFile_ is used.
    const auto read = data::fileReadable(path) ? data::readTextLines(path) : std::nullopt;
    const auto& lines = read ? *read : notesFile_.lines;
    QStringList notes;
    for (const auto& line : data::readNotes(lines, name_, catalogNumber_))
        notes << QString::fromLatin1(line.c_str());

    loading_ = true;
    notesField_->setPlainText(notes.join(QLatin1Char('\n')));
    notesField_->moveCursor(QTextCursor::Start);
    loading_ = false;
    // Cleared after loading, so only later typing marks the notes as modified.
    modified_ = false;
}

void SatelliteNotesWindow::saveNotesIfModified() {
    // With no satellite name nothing is saved and modified_ stays set.
    if (!modified_ || name_.empty()) return;
    std::vector<std::string> notes;
    for (const QString& line : notesField_->toPlainText().split(QLatin1Char('\n')))
        notes.push_back(line.toLatin1().toStdString());
    const data::SaveOutcome outcome =
        data::saveNotes(notesFile_, programDirectory_.toStdString(), name_, catalogNumber_, notes);
    // On a failed write modified_ stays true, so the next hide or satellite switch tries again.
    if (!outcome.written) {
        showMessage(this, MessageKind::Error, tr("Erreur/Error Orvantis.nfo"));
        return;
    }
    modified_ = false;
}

void SatelliteNotesWindow::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, such as a restore from minimised. Only
    // a show made by the program reloads, so unsaved typing is not replaced.
    if (!event->spontaneous()) loadNotes();
    QDialog::showEvent(event);
}

void SatelliteNotesWindow::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) saveNotesIfModified();
    QDialog::hideEvent(event);
}

} // namespace orv::ui

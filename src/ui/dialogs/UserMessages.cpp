/*
 * Routes every message box, beep and file dialog through a replaceable handler, one per kind, each
 * held in a function-local static. The public calls only invoke the current handler. The set
 * functions swap the handler, fall back to the default when given an empty one, and return the
 * previous handler so that a caller can put it back. closeOpenBoxes rejects each visible modal
 * top-level dialog.
 */
#include "ui/dialogs/UserMessages.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

#include <cstdio>

namespace orv::ui {

namespace {

void defaultMessage(QWidget* parent, MessageKind kind, const QString& text) {
    // Information and Warning get their own icons; every other kind gets the critical icon.
    const QMessageBox::Icon icon = kind == MessageKind::Information ? QMessageBox::Information
                                   : kind == MessageKind::Warning   ? QMessageBox::Warning
                                                                    : QMessageBox::Critical;
    // The title is always the program name, and OK is the only button.
    QMessageBox box(icon, QStringLiteral("ORVANTIS"), text, QMessageBox::Ok, parent);
    // Messages name files and satellites: shown as written, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

MessageHandler& messageHandler() {
    // A function-local static exists from its first use, whatever order static objects in other
    // files are initialised in.
    static MessageHandler handler = defaultMessage;
    return handler;
}

BeepHandler& beepHandler() {
    static BeepHandler handler = [] { QApplication::beep(); };
    return handler;
}

QString defaultOpenFile(QWidget* parent, const QString& caption, const QString& directory,
                        const QString& filter) {
    return QFileDialog::getOpenFileName(parent, caption, directory, filter);
}

OpenFileHandler& openFileHandler() {
    static OpenFileHandler handler = defaultOpenFile;
    return handler;
}

// A dialog object is used instead of the static helper so that a default suffix can be set: a name
// typed without an extension gets ".txt".
QString defaultSaveFile(QWidget* parent, const QString& defaultName, const QString& filter) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.selectFile(defaultName);
    // Cancel, or an accept that selected no file, gives an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

SaveFileHandler& saveFileHandler() {
    static SaveFileHandler handler = defaultSaveFile;
    return handler;
}

} // namespace

void showMessage(QWidget* parent, MessageKind kind, const QString& text) {
    messageHandler()(parent, kind, text);
}

// The parent and the kind are ignored, so information, warnings and errors all print the same way,
// in the local 8-bit encoding.
void messageToStandardError(QWidget*, MessageKind, const QString& text) {
    std::fprintf(stderr, "orvantis: %s\n", text.toLocal8Bit().constData());
}

// reject() acts like Cancel, so an exec() waiting on such a box returns Rejected. Hidden and
// non-modal dialogs stay open.
void closeOpenBoxes() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QDialog*>(widget); box && box->isVisible() && box->isModal())
            box->reject();
}

void beep() {
    beepHandler()();
}

QString chooseOpenFile(QWidget* parent, const QString& caption, const QString& directory,
                       const QString& filter) {
    return openFileHandler()(parent, caption, directory, filter);
}

QString chooseSaveFile(QWidget* parent, const QString& defaultName, const QString& filter) {
    return saveFileHandler()(parent, defaultName, filter);
}

MessageHandler setMessageHandler(MessageHandler handler) {
    // The current handler is copied before it is replaced, so it can be returned intact.
    MessageHandler previous = messageHandler();
    // Calling an empty std::function throws bad_function_call. Falling back to the default keeps
    // showMessage callable at all times.
    messageHandler() = handler ? std::move(handler) : MessageHandler(defaultMessage);
    return previous;
}

BeepHandler setBeepHandler(BeepHandler handler) {
    BeepHandler previous = beepHandler();
    beepHandler() = handler ? std::move(handler) : BeepHandler([] { QApplication::beep(); });
    return previous;
}

OpenFileHandler setOpenFileHandler(OpenFileHandler handler) {
    OpenFileHandler previous = openFileHandler();
    openFileHandler() = handler ? std::move(handler) : OpenFileHandler(defaultOpenFile);
    return previous;
}

SaveFileHandler setSaveFileHandler(SaveFileHandler handler) {
    SaveFileHandler previous = saveFileHandler();
    saveFileHandler() = handler ? std::move(handler) : SaveFileHandler(defaultSaveFile);
    return previous;
}

} // namespace orv::ui

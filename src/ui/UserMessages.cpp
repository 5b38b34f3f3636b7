/*
 * Sends message boxes, beeps and the open-file dialog through handlers that can be replaced at run
 * time. Each handler lives in a function-local static. The public calls look it up at each use, so
 * a replacement takes effect on the next call. Each setter returns the handler it displaced, so
 * the caller can put it back. An empty handler restores the Qt default.
 */
#include "UserMessages.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace orv::ui {

namespace {

void defaultMessage(QWidget* parent, MessageKind kind, const QString& text) {
    const QString title = QStringLiteral("ORVANTIS");
    switch (kind) {
    case MessageKind::Information:
        QMessageBox::information(parent, title, text);
        break;
    case MessageKind::Warning:
        QMessageBox::warning(parent, title, text);
        break;
    case MessageKind::Error:
        QMessageBox::critical(parent, title, text);
        break;
    }
}

MessageHandler& messageHandler() {
    // Built on first use and shared by every caller, so it does not depend on the order in which
    // files initialise their statics.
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

} // namespace

void showMessage(QWidget* parent, MessageKind kind, const QString& text) {
    messageHandler()(parent, kind, text);
}

void beep() {
    beepHandler()();
}

QString chooseOpenFile(QWidget* parent, const QString& caption, const QString& directory,
                       const QString& filter) {
    return openFileHandler()(parent, caption, directory, filter);
}

MessageHandler setMessageHandler(MessageHandler handler) {
    // Copied before the assignment overwrites it; passing this value back to the setter later
    // restores the earlier behaviour.
    MessageHandler previous = messageHandler();
    // An empty handler falls back to the default, so showMessage always has something to call.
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

} // namespace orv::ui

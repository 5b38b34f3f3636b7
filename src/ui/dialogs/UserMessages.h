#pragma once
// Message boxes, the beep and the file dialogs of the windows go through these calls,
// so that a test can record or answer them instead of blocking on a modal box.

#include <QString>

#include <functional>

class QWidget;

namespace orv::ui {

enum class MessageKind { Information, Warning, Error };

using MessageHandler = std::function<void(QWidget* parent, MessageKind kind, const QString& text)>;
using BeepHandler = std::function<void()>;
using OpenFileHandler = std::function<QString(QWidget* parent, const QString& caption,
                                              const QString& directory, const QString& filter)>;
using SaveFileHandler =
    std::function<QString(QWidget* parent, const QString& defaultName, const QString& filter)>;

// A box with one OK button, in the current language (the caller passes translated text).
void showMessage(QWidget* parent, MessageKind kind, const QString& text);
// The system beep.
void beep();
// A file-open dialog; an empty text when the user cancelled.
QString chooseOpenFile(QWidget* parent, const QString& caption, const QString& directory,
                       const QString& filter);
// A save dialog offering defaultName, asking before it overwrites; empty when cancelled.
QString chooseSaveFile(QWidget* parent, const QString& defaultName, const QString& filter);

// A handler that writes each message on the standard error and returns at once: a quit
// asked from outside never waits for a box nobody may be there to close.
void messageToStandardError(QWidget* parent, MessageKind kind, const QString& text);
// Closes every modal box that waits for an answer, as its Cancel or close box would.
void closeOpenBoxes();

// Replace the handlers; an empty handler restores the default. Returns the previous one.
MessageHandler setMessageHandler(MessageHandler handler);
BeepHandler setBeepHandler(BeepHandler handler);
OpenFileHandler setOpenFileHandler(OpenFileHandler handler);
SaveFileHandler setSaveFileHandler(SaveFileHandler handler);

} // namespace orv::ui

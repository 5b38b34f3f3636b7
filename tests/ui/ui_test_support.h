#pragma once
// What the window tests share: a recorder of message boxes and beeps, and translators
// that mark every text so a test sees which texts were set again on a language change.

#include "ui/dialogs/UserMessages.h"

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace orv::test {

// Records the message boxes and beeps instead of showing them, for its lifetime.
struct Recorder {
    QStringList messages;
    int beeps = 0;
    ui::MessageHandler previousMessages;
    ui::BeepHandler previousBeep;

    Recorder() {
        previousMessages = ui::setMessageHandler(
            [this](QWidget*, ui::MessageKind, const QString& text) { messages << text; });
        previousBeep = ui::setBeepHandler([this] { ++beeps; });
    }
    ~Recorder() {
        ui::setMessageHandler(previousMessages);
        ui::setBeepHandler(previousBeep);
    }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
};

// A language whose every text is the English one behind a "#".
class MarkingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        return QStringLiteral("#") + QString::fromUtf8(source);
    }
};

// A language whose every text is the English one in capitals.
class CapitalsTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        return QString::fromUtf8(source).toUpper();
    }
};

} // namespace orv::test

#pragma once
// What the window tests share: a recorder of message boxes and beeps, and translators
// that mark every text so a test sees which texts were set again on a language change.

#include "ui/dialogs/UserMessages.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QString>
#include <QStringList>
#include <QTableView>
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

// The texts a place list's pop-up shows for a row, column by column; empty when the pop-up
// is not a table.
inline QStringList popupColumns(const QComboBox& combo, int row) {
    QCoreApplication::processEvents(); // the pop-up measures its columns once filled
    const auto* view = qobject_cast<const QTableView*>(combo.view());
    QStringList shown;
    if (!view) return shown;
    for (int column = 0; column < view->model()->columnCount(); ++column)
        if (!view->isColumnHidden(column) && view->columnWidth(column) > 0)
            shown << view->model()->index(row, column).data().toString();
    return shown;
}

// How many rows the open pop-up shows at once.
inline double popupRowsShown(QComboBox& combo) {
    combo.showPopup();
    const QAbstractItemView* view = combo.view();
    const double rows = static_cast<double>(view->viewport()->height()) /
                        view->visualRect(view->model()->index(0, 0)).height();
    combo.hidePopup();
    return rows;
}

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

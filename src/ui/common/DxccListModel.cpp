/*
 * Holds one row per entry of the built-in DXCC list, which is read once from the Qt resource and
 * shared by every model. Each model keeps its own copy of the entries, so a change of decimal
 * separator affects only that model. When the separator or the decimal separator changes,
 * showTexts rewrites the row texts in place, so the number and order of rows stay the same.
 */
#include "ui/common/DxccListModel.h"

#include "ui/common/TextBridge.h"

#include <QFile>

namespace orv::ui {

const std::vector<data::DxccEntry>& DxccListModel::builtInEntries() {
    static const std::vector<data::DxccEntry> entries = [] {
        QFile file(QStringLiteral(":/resources/dxcc.txt"));
        // A missing resource gives an empty list, and the model then has no rows.
        if (!file.open(QIODevice::ReadOnly)) return std::vector<data::DxccEntry>{};
        return data::parseDxccList(file.readAll().toStdString());
    }();
    return entries;
}

DxccListModel::DxccListModel(QObject* parent) : QStandardItemModel(parent), entries_(builtInEntries()) {
    for (std::size_t row = 0; row < entries_.size(); ++row)
        appendRow(new QStandardItem(latin1Text(entryText(static_cast<int>(row)))));
}

void DxccListModel::setSeparator(const std::string& separator) {
    // An unchanged separator skips rewriting every row.
    if (separator == separator_) return;
    separator_ = separator;
    showTexts();
}

void DxccListModel::setDecimalSeparator(std::optional<char> decimalSeparator) {
    // Starting again from the built-in entries keeps conversions from stacking on entries already
    // converted; with no decimal separator, the list's own coordinates stay.
    entries_ = builtInEntries();
    if (decimalSeparator)
        for (data::DxccEntry& entry : entries_)
            entry = data::withDecimalSeparator(entry, *decimalSeparator);
    showTexts();
}

void DxccListModel::showTexts() {
    // Changing the text of existing items, rather than replacing rows, keeps the lists'
    // selections.
    for (int row = 0; row < rowCount(); ++row)
        item(row, 0)->setText(latin1Text(entryText(row)));
}

const data::DxccEntry* DxccListModel::entry(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= entries_.size()) return nullptr;
    return &entries_[static_cast<std::size_t>(row)];
}

std::string DxccListModel::entryText(int row) const {
    const data::DxccEntry* shown = entry(row);
    return shown ? data::dxccEntryText(*shown, separator_) : std::string();
}

int DxccListModel::rowOf(const std::string& text) const {
    return data::findDxccEntry(entries_, text);
}

} // namespace orv::ui

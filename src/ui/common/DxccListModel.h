#pragma once
// The program's DXCC list as the DX, HF beam and EME windows show it: the entries read once
// from the built-in list, each shown with its fields joined by the separator the user chose
// in the DX window and, when asked, its coordinates in the station fields' decimal
// separator. Its first column holds the texts; the lists' pop-ups add the fields' columns.

#include "data/dxcc_list.h"

#include <QStandardItemModel>

#include <optional>
#include <string>
#include <vector>

namespace orv::ui {

class DxccListModel : public QStandardItemModel {
    Q_OBJECT
public:
    explicit DxccListModel(QObject* parent = nullptr);

    // The built-in list, read on first use.
    static const std::vector<data::DxccEntry>& builtInEntries();

    // The rows stay where they are: a list's selection survives a change of separator.
    void setSeparator(const std::string& separator);
    const std::string& separator() const { return separator_; }
    // Nothing: the coordinates as the list writes them ("35,88N").
    void setDecimalSeparator(std::optional<char> decimalSeparator);

    // The entry of a row with the coordinates as shown; null outside the list.
    const data::DxccEntry* entry(int row) const;
    std::string entryText(int row) const;
    // The row whose text, with any of the separators, is text; -1 when none.
    int rowOf(const std::string& text) const;

private:
    void showTexts();

    std::vector<data::DxccEntry> entries_;
    std::string separator_ = "\t";
};

} // namespace orv::ui

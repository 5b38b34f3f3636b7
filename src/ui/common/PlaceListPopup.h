#pragma once
// The pop-up of a place list's combo box as a table: the fields of each entry, which a TAB
// separates, in columns, about 15 rows high whatever the style. The combo box keeps each
// entry's whole text in its first column (out of sight in the pop-up), so selections,
// searches and sorting see the entries as before.

#include <QObject>

class QComboBox;
class QModelIndex;
class QStandardItemModel;
class QTableView;

namespace orv::ui {

class PlaceListPopup : public QObject {
    Q_OBJECT
public:
    static constexpr int visibleRows = 15;

    // Installs itself on combo, whose items live in its own standard model.
    explicit PlaceListPopup(QComboBox* combo);

private:
    void splitRows(int first, int last);
    void fitWidth();

    QStandardItemModel* model_;
    QTableView* view_;
    bool splitting_ = false;
    bool fitPending_ = false;
};

} // namespace orv::ui

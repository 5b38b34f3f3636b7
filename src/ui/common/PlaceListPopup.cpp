#include "PlaceListPopup.h"

#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>

namespace orv::ui {

PlaceListPopup::PlaceListPopup(QComboBox* combo)
    : QObject(combo), model_(qobject_cast<QStandardItemModel*>(combo->model())), view_(new QTableView) {
    Q_ASSERT(model_);
    view_->horizontalHeader()->hide();
    view_->verticalHeader()->hide();
    view_->setShowGrid(false);
    view_->setWordWrap(false);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->horizontalHeader()->setMinimumSectionSize(0);
    combo->setView(view_);
    combo->setMaxVisibleItems(visibleRows);
    // Styles that open the list over the combo box (Fusion, Breeze) show every item up to
    // the screen's height unless told to use the list pop-up.
    combo->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));

    connect(model_, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { splitRows(first, last); });
    connect(model_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                if (topLeft.column() == 0) splitRows(topLeft.row(), bottomRight.row());
            });
    splitRows(0, model_->rowCount() - 1);
}

// Each entry's fields go to the columns after its whole text.
void PlaceListPopup::splitRows(int first, int last) {
    if (splitting_ || first > last) return;
    splitting_ = true;
    for (int row = first; row <= last; ++row) {
        const QStringList fields = model_->item(row, 0)->text().split(QLatin1Char('\t'));
        if (model_->columnCount() < fields.size() + 1)
            model_->setColumnCount(static_cast<int>(fields.size()) + 1);
        for (int column = 1; column < model_->columnCount(); ++column) {
            const QString field = column <= fields.size() ? fields[column - 1] : QString();
            auto* item = new QStandardItem(field);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            model_->setItem(row, column, item);
        }
    }
    splitting_ = false;
    // A list filled item by item is measured once, when the filling is over.
    if (!fitPending_) {
        fitPending_ = true;
        QTimer::singleShot(0, this, &PlaceListPopup::fitWidth);
    }
}

// The pop-up is as wide as its columns, whatever the combo box's width.
void PlaceListPopup::fitWidth() {
    fitPending_ = false;
    view_->resizeColumnsToContents();
    // The whole text stays in the first column, out of sight. (A hidden column would give
    // the rows no height where the combo box measures its pop-up.)
    view_->setColumnWidth(0, 0);
    view_->setMinimumWidth(view_->horizontalHeader()->length() +
                           view_->verticalScrollBar()->sizeHint().width() + 2 * view_->frameWidth());
}

} // namespace orv::ui

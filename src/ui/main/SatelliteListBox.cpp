/*
 * Shows a group's catalogue as a multi-selection list that runs top to bottom and wraps into cells
 * half the viewport wide. A delegate draws each entry in bold and colours it from the
 * operationalRole item data. Only left-button presses, double clicks and releases reach the list's
 * own selection handling. Releases of every button, and space presses on a current entry, are
 * passed to the owner as signals carrying the row.
 */
#include "ui/main/SatelliteListBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace orv::ui {

SatelliteListBox::SatelliteListBox(QWidget* parent) : QListWidget(parent) {
    // In MultiSelection a click toggles one entry and leaves the others selected.
    setSelectionMode(QAbstractItemView::MultiSelection);
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    // Adjust lays the entries out again on every resize. Together with uniform item sizes, the
    // grid size set in updateColumnWidth decides every cell.
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setItemDelegate(new SatelliteItemDelegate(this));
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    updateColumnWidth();
}

// Only the left button selects; the other buttons leave the selection alone.
void SatelliteListBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        QListWidget::mousePressEvent(event);
    else
        event->accept();
}

void SatelliteListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        QListWidget::mouseDoubleClickEvent(event);
    else
        event->accept();
}

void SatelliteListBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        QListWidget::mouseReleaseEvent(event);
    else
        event->accept();
    // This runs for every button and after the base handler, so for a left release the owner sees
    // the selection that click has just left. A release beside the entries gives row -1.
    const QModelIndex index = indexAt(event->position().toPoint());
    emit mouseUp(event->button(), index.isValid() ? index.row() : -1);
}

void SatelliteListBox::keyPressEvent(QKeyEvent* event) {
    QListWidget::keyPressEvent(event);
    // The base handler runs first, so the signal follows the list's own handling of the key.
    // Nothing is emitted when there is no current entry.
    if (event->key() == Qt::Key_Space && currentRow() >= 0) emit spacePressed(currentRow());
}

void SatelliteListBox::resizeEvent(QResizeEvent* event) {
    QListWidget::resizeEvent(event);
    updateColumnWidth();
}

void SatelliteListBox::updateColumnWidth() {
    // Half the viewport gives two columns, with a 40-pixel floor. For example, a 300-pixel
    // viewport gives 150-pixel cells, while a 60-pixel one gives 40 rather than 30. Each cell is
    // the font's line height plus 2 pixels.
    const int width = qMax(40, viewport()->width() / 2);
    setGridSize(QSize(width, fontMetrics().height() + 2));
}

void SatelliteItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const bool operational = index.data(operationalRole).toBool();
    const QColor background =
        selected ? option.palette.color(QPalette::Active, QPalette::Highlight) : Qt::white;
    // The operational flag is checked first, so red wins over the selection's white text.
    const QColor text = operational ? (selected ? QColor(Qt::white) : QColor(Qt::black)) : QColor(Qt::red);

    painter->save();
    painter->fillRect(option.rect, background);
    QFont font = option.font;
    font.setBold(true);
    painter->setFont(font);
    painter->setPen(text);
    painter->drawText(option.rect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(Qt::DisplayRole).toString());
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        QStyleOptionFocusRect focus;
        // Only the shared QStyleOption part of option is copied into the focus rectangle's option.
        focus.QStyleOption::operator=(option);
        focus.backgroundColor = background;
        QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
    }
    painter->restore();
}

} // namespace orv::ui

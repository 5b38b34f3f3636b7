#pragma once
// The catalogue list of a satellite group: two columns, several entries selected by
// clicks or the space key, non-operational satellites in red.

#include <QListWidget>
#include <QStyledItemDelegate>

namespace orv::ui {

// Item data role holding whether the satellite is operational.
inline constexpr int operationalRole = Qt::UserRole + 1;

class SatelliteListBox : public QListWidget {
    Q_OBJECT
public:
    explicit SatelliteListBox(QWidget* parent = nullptr);

signals:
    // A mouse button was released over the list; row is the entry under it, -1 beside them.
    void mouseUp(Qt::MouseButton button, int row);
    // The space key toggled the current entry.
    void spacePressed(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateColumnWidth();
};

// Bold entries: black on white, or white on the highlight colour when selected; a
// non-operational satellite is red on either background.
class SatelliteItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace orv::ui

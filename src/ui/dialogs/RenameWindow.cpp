/*
 * Shows the rename table as a two-column grid with one row per table entry, and writes the grid
 * back into the table when OK is pressed. Each showing relabels the window, refills the grid from
 * host_.table() and then places any pending proposal from host_.takeProposal. applyRenames copies
 * every row back, asks the host to rename satellites for each fully filled row, sorts the table
 * without regard to case, reports the change and closes. Cancel closes without touching the table.
 * Grid rows and table entries share their indices, so the two must stay the same length.
 */
#include "ui/dialogs/RenameWindow.h"
#include "ui/dialogs/RenameWindowNames.h"

#include "ui/common/TextBridge.h"

#include <QCollator>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace orv::ui {

namespace {

// Grid row k is always entries[k], both when filling the grid and when writing it back.
constexpr int rowCount = static_cast<int>(data::renameTableSize);

// A cell that was never given an item reads as empty, and spaces around the text are dropped, so a
// blank row counts as unused.
QString cell(const QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text().trimmed() : QString();
}

// The grid owns the new item and deletes any item that was already at that cell.
void setCell(QTableWidget* grid, int row, int column, const QString& text) {
    grid->setItem(row, column, new QTableWidgetItem(text));
}

} // namespace

RenameWindow::RenameWindow(RenameHost host, QWidget* parent)
    : SecondaryWindow(helpTopic, parent), host_(std::move(host)) {
    setObjectName(QString::fromLatin1(renameWindowNames::window));
    renameTable_ = new QTableWidget(rowCount, 2, this);
    renameTable_->setObjectName(QString::fromLatin1(renameWindowNames::renameTable));
    // Both columns share the width equally as the window is resized.
    renameTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    renameTable_->setSelectionMode(QAbstractItemView::SingleSelection);
    noteLabel_ = new QLabel(this);
    noteLabel_->setObjectName(QString::fromLatin1(renameWindowNames::noteLabel));
    noteLabel_->setWordWrap(true);
    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QString::fromLatin1(renameWindowNames::okButton));
    cancelButton_ = new QPushButton(this);
    cancelButton_->setObjectName(QString::fromLatin1(renameWindowNames::cancelButton));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(renameTable_);
    layout->addWidget(noteLabel_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    layout->addLayout(buttons);
    resize(460, 360);

    connect(okButton_, &QPushButton::clicked, this, &RenameWindow::applyRenames);
    connect(cancelButton_, &QPushButton::clicked, this, &RenameWindow::cancel);
    // Runs last because it sets the texts of widgets created above.
    retranslateUi();
}

void RenameWindow::retranslateUi() {
    setWindowTitle(tr("ORVANTIS - Rename Satellites"));
    renameTable_->setHorizontalHeaderLabels({tr("Old name or NORAD number"), tr("New name")});
    noteLabel_->setText(tr("It is recommanded to use the NORAD satellite number as reference"));
    cancelButton_->setText(tr("CANCEL"));
}

// Relabelling and refilling at every showing throws away edits left in the grid by a cancelled
// visit and picks up a new proposal.
void RenameWindow::showEvent(QShowEvent* event) {
    retranslateUi();
    fillGrid();
    SecondaryWindow::showEvent(event);
}

void RenameWindow::fillGrid() {
    const data::RenameTable& table = host_.table();
    for (int row = 0; row < rowCount; ++row) {
        const data::RenameEntry& entry = table.entries[static_cast<std::size_t>(row)];
        setCell(renameTable_, row, 0, latin1Text(entry.oldKey));
        setCell(renameTable_, row, 1, latin1Text(entry.newName));
    }
    // A host without takeProposal is treated as having no proposal. Taking the proposal consumes
    // it, so a later showing does not place it again.
    const auto proposal = host_.takeProposal ? host_.takeProposal() : std::nullopt;
    if (!proposal) return;
    // The proposal goes on the row of its key, or else on the first unused row.
    int target = -1;
    // A row that already holds the key wins over an empty row. For example, with key "25544" on
    // row 7 and row 2 empty, row 7 is overwritten.
    for (int row = 0; row < rowCount && target < 0; ++row)
        if (cell(renameTable_, row, 0) == proposal->first) target = row;
    for (int row = 0; row < rowCount && target < 0; ++row)
        if (cell(renameTable_, row, 0).isEmpty()) target = row;
    // When every row holds some other key, the proposal is dropped without a message.
    if (target < 0) return;
    setCell(renameTable_, target, 0, proposal->first);
    setCell(renameTable_, target, 1, proposal->second);
    // The cursor goes to the new-name cell so that it can be typed at once, and the row is
    // scrolled to the top.
    renameTable_->setCurrentCell(target, 1);
    renameTable_->scrollToItem(renameTable_->item(target, 0), QAbstractItemView::PositionAtTop);
}

void RenameWindow::applyRenames() {
    data::RenameTable& table = host_.table();
    for (int row = 0; row < rowCount; ++row) {
        // The cells are trimmed before conversion, so a cell holding only spaces is stored as
        // empty.
        const std::string oldKey = latin1Bytes(cell(renameTable_, row, 0));
        const std::string newName = latin1Bytes(cell(renameTable_, row, 1));
        // Every row is written back, including emptied ones, so clearing a row in the grid clears
        // that table entry.
        table.entries[static_cast<std::size_t>(row)] = {oldKey, newName};
        // A half-filled row stays in the table but renames nothing.
        if (!oldKey.empty() && !newName.empty()) host_.renameChosen(oldKey, newName);
    }
    // The sort comes after all renames, so the renames used the grid's row order. Case is ignored,
    // so "Iss" and "ISS" compare as equal.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    data::sortRenames(table, [&collator](const std::string& a, const std::string& b) {
        return collator.compare(latin1Text(a), latin1Text(b)) < 0;
    });
    // Reported once per OK, after the table is sorted and before the window closes.
    host_.tableChanged();
    close();
}

void RenameWindow::cancel() {
    close();
}

} // namespace orv::ui

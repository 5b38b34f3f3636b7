#include "ui/dialogs/RenameWindow.h"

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

constexpr int rowCount = static_cast<int>(data::renameTableSize);

QString cell(const QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text().trimmed() : QString();
}

void setCell(QTableWidget* grid, int row, int column, const QString& text) {
    grid->setItem(row, column, new QTableWidgetItem(text));
}

} // namespace

RenameWindow::RenameWindow(RenameHost host, QWidget* parent)
    : SecondaryWindow(helpTopic, parent), host_(std::move(host)) {
    setObjectName(QStringLiteral("FormRename"));
    StringGridRename = new QTableWidget(rowCount, 2, this);
    StringGridRename->setObjectName(QStringLiteral("StringGridRename"));
    StringGridRename->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    StringGridRename->setSelectionMode(QAbstractItemView::SingleSelection);
    LabelNote = new QLabel(this);
    LabelNote->setObjectName(QStringLiteral("LabelNote"));
    LabelNote->setWordWrap(true);
    BitBtnOKRename = new QPushButton(QStringLiteral("OK"), this);
    BitBtnOKRename->setObjectName(QStringLiteral("BitBtnOKRename"));
    BitBtnCancelRename = new QPushButton(this);
    BitBtnCancelRename->setObjectName(QStringLiteral("BitBtnCancelRename"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(StringGridRename);
    layout->addWidget(LabelNote);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtnOKRename);
    buttons->addWidget(BitBtnCancelRename);
    layout->addLayout(buttons);
    resize(460, 360);

    connect(BitBtnOKRename, &QPushButton::clicked, this, &RenameWindow::BitBtnOKRenameClick);
    connect(BitBtnCancelRename, &QPushButton::clicked, this, &RenameWindow::BitBtnCancelRenameClick);
    retranslateUi();
}

void RenameWindow::retranslateUi() {
    setWindowTitle(tr("ORVANTIS - Rename Satellites"));
    StringGridRename->setHorizontalHeaderLabels({tr("Old name or NORAD number"), tr("New name")});
    LabelNote->setText(tr("It is recommanded to use the NORAD satellite number as reference"));
    BitBtnCancelRename->setText(tr("CANCEL"));
}

void RenameWindow::showEvent(QShowEvent* event) {
    retranslateUi();
    fillGrid();
    SecondaryWindow::showEvent(event);
}

void RenameWindow::fillGrid() {
    const data::RenameTable& table = host_.table();
    for (int row = 0; row < rowCount; ++row) {
        const data::RenameEntry& entry = table.entries[static_cast<std::size_t>(row)];
        setCell(StringGridRename, row, 0, latin1Text(entry.oldKey));
        setCell(StringGridRename, row, 1, latin1Text(entry.newName));
    }
    const auto proposal = host_.takeProposal ? host_.takeProposal() : std::nullopt;
    if (!proposal) return;
    // The proposal goes on the row of its key, or else on the first unused row.
    int target = -1;
    for (int row = 0; row < rowCount && target < 0; ++row)
        if (cell(StringGridRename, row, 0) == proposal->first) target = row;
    for (int row = 0; row < rowCount && target < 0; ++row)
        if (cell(StringGridRename, row, 0).isEmpty()) target = row;
    if (target < 0) return;
    setCell(StringGridRename, target, 0, proposal->first);
    setCell(StringGridRename, target, 1, proposal->second);
    StringGridRename->setCurrentCell(target, 1);
    StringGridRename->scrollToItem(StringGridRename->item(target, 0), QAbstractItemView::PositionAtTop);
}

void RenameWindow::BitBtnOKRenameClick() {
    data::RenameTable& table = host_.table();
    for (int row = 0; row < rowCount; ++row) {
        const std::string oldKey = latin1Bytes(cell(StringGridRename, row, 0));
        const std::string newName = latin1Bytes(cell(StringGridRename, row, 1));
        table.entries[static_cast<std::size_t>(row)] = {oldKey, newName};
        if (!oldKey.empty() && !newName.empty()) host_.renameChosen(oldKey, newName);
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    data::sortRenames(table, [&collator](const std::string& a, const std::string& b) {
        return collator.compare(latin1Text(a), latin1Text(b)) < 0;
    });
    host_.tableChanged();
    close();
}

void RenameWindow::BitBtnCancelRenameClick() {
    close();
}

} // namespace orv::ui

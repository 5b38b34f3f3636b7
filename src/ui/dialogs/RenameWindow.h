#pragma once
// The rename window: the 50 pairs (old name or catalogue number, new name) of the
// rename table in a grid, with a proposal from a right click in a satellite list placed
// on its row.

#include "data/rename_table.h"
#include "ui/dialogs/SecondaryWindow.h"

#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QTableWidget;

namespace orv::ui {

struct RenameHost {
    std::function<data::RenameTable&()> table;
    // The pending proposal (old key, new name), consumed by the showing.
    std::function<std::optional<std::pair<QString, QString>>()> takeProposal;
    // Every chosen satellite of every group whose name or number is oldKey takes newName.
    std::function<void(const std::string& oldKey, const std::string& newName)> renameChosen;
    // The table changed: the active group's element file is read again.
    std::function<void()> tableChanged;
};

class RenameWindow : public SecondaryWindow {
    Q_OBJECT
public:
    static constexpr int helpTopic = 3;

    explicit RenameWindow(RenameHost host, QWidget* parent = nullptr);

    void applyRenames();
    void cancel();

protected:
    void retranslateUi() override;
    void showEvent(QShowEvent* event) override;

private:
    void fillGrid();

    RenameHost host_;
    QTableWidget* renameTable_;
    QLabel* noteLabel_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
};

} // namespace orv::ui

// The main window's choice of orbit model: the "Orbit model" box of the settings panel,
// and the reason shown on a pass-table row whose satellite SGP4 cannot place.

#include "ui/main/MainWindow.h"
#include "ui/main/MainWindowHelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace orv::ui {

using namespace mainwindow;

// The items carry the OrbitModel value as int data and get empty texts here.
// retranslateOrbitModelChoice fills the texts in by index, so the order must match there: built-in
// at index 0, SGP4 at 1.
void MainWindow::buildOrbitModelChoice(QGridLayout* grid, int row) {
    LabelOrbitModel = makeLabel(GroupBoxMisc);
    ComboBoxOrbitModel = new QComboBox(GroupBoxMisc);
    ComboBoxOrbitModel->setObjectName(QStringLiteral("ComboBoxOrbitModel"));
    ComboBoxOrbitModel->addItem(QString(), static_cast<int>(OrbitModel::BuiltIn));
    ComboBoxOrbitModel->addItem(QString(), static_cast<int>(OrbitModel::Sgp4));
    grid->addWidget(LabelOrbitModel, row, 0);
    grid->addWidget(ComboBoxOrbitModel, row, 1);
}

// Texts are set by index, so this depends on the item order set in buildOrbitModelChoice. Running
// it again after a language change replaces both item texts, the label and the tooltip.
void MainWindow::retranslateOrbitModelChoice() {
    LabelOrbitModel->setText(tr("Orbit model"));
    ComboBoxOrbitModel->setItemText(0, tr("Built-in"));
    ComboBoxOrbitModel->setItemText(1, tr("SGP4"));
    ComboBoxOrbitModel->setToolTip(tr(
        "SGP4/SDP4 is the model the element sets are fitted for; the built-in model is the program's own"));
}

// The enum is read back from the current item's data. With no current item the data is invalid,
// toInt gives 0, and 0 is cast as it is.
OrbitModel MainWindow::chosenOrbitModel() const {
    return static_cast<OrbitModel>(ComboBoxOrbitModel->currentData().toInt());
}

void MainWindow::showOrbitModel(OrbitModel model) {
    // The item is looked up by its data, not by its index. A value with no item makes findData
    // return -1, which leaves no item selected.
    ComboBoxOrbitModel->setCurrentIndex(ComboBoxOrbitModel->findData(static_cast<int>(model)));
}

// None leaves the reason empty, so this call also clears a hint left by an earlier pass. The four
// element errors share one message.
void MainWindow::showModelError(int slot, Sgp4Error error) {
    QString reason;
    switch (error) {
    case Sgp4Error::None:
        break;
    case Sgp4Error::Decayed:
        reason = tr("SGP4: the satellite has decayed; update its elements");
        break;
    case Sgp4Error::MeanEccentricityOutOfRange:
    case Sgp4Error::MeanMotionNotPositive:
    case Sgp4Error::PerturbedEccentricityOutOfRange:
    case Sgp4Error::SemiLatusRectumNegative:
        reason = tr("SGP4 cannot use these elements at this date (the orbit is decaying or the "
                    "elements are invalid); update them or choose the built-in model");
        break;
    }
    passTable_->setRowHint(slot, reason);
}

} // namespace orv::ui

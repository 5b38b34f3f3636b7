#pragma once
// The EME settings: the station's and the DX station's frequencies, and the DX station's
// locator, typed or taken from a DXCC prefix.

#include "engine/moon_listing.h"

#include <QWidget>

#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orv::ui {

class DxccListModel;

class EmePanel : public QWidget {
    Q_OBJECT
public:
    explicit EmePanel(QWidget* parent = nullptr);

    // Fills the fields from the settings and shows the panel; the DXCC list shows its
    // fields joined by listSeparator, as the DX window's lists do.
    void open(const EmeSettings& settings, const std::string& listSeparator);
    const EmeSettings& settings() const { return settings_; }

    // OK: every field is checked; a bad one beeps and takes the focus.
    void acceptSettings();
    void dxPlaceChosen(int index);

signals:
    // The panel closed with valid settings; changed: a value differs from before.
    void accepted(bool changed);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    bool readFrequency(QLineEdit* field, long double& ghz);

    EmeSettings settings_;
    DxccListModel* dxcc_ = nullptr;
    QLabel* LabelFt = nullptr;
    QLineEdit* EditFt = nullptr;
    QLabel* LabelMaxFt = nullptr;
    QLabel* LabelFx = nullptr;
    QLineEdit* EditFx = nullptr;
    QLabel* LabelMaxFx = nullptr;
    QLabel* LabelDXLocator = nullptr;
    QLineEdit* EditDXLocator = nullptr;
    QLabel* LabelDXCC = nullptr;
    QComboBox* ComboBoxDXCC = nullptr;
    QPushButton* BitBtnOKEME = nullptr;
};

} // namespace orv::ui

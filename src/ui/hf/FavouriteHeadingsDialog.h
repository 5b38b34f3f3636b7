#pragma once
// The favourites window: six headings with their button captions, kept with the
// configuration ("FAV1AZ=" … "FAV6TXT=").

#include "ui/dialogs/SecondaryWindow.h"

#include <array>

class QLabel;
class QLineEdit;
class QSpinBox;

namespace orv::data {
struct Configuration;
}

namespace orv::ui {

class FavouriteHeadingsDialog : public SecondaryWindow {
    Q_OBJECT
public:
    static constexpr int helpTopic = 3;

    FavouriteHeadingsDialog(data::Configuration& config, QWidget* parent = nullptr);

    void fillFields();
    void storeFields();

signals:
    void closed();

protected:
    void retranslateUi() override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    data::Configuration& config_;
    std::array<QLabel*, 6> labels_{};
    std::array<QSpinBox*, 6> azimuths_{};
    std::array<QLineEdit*, 6> texts_{};
    QLabel* azimuthLabel_ = nullptr;
    QLabel* textLabel_ = nullptr;
};

} // namespace orv::ui

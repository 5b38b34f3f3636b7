#pragma once
// The map key: each symbol and line of the map beside the text that explains it.

#include "ui/dialogs/SecondaryWindow.h"

#include <array>

class QLineEdit;

namespace orv::ui {

class MapKeyWindow : public SecondaryWindow {
    Q_OBJECT
public:
    static constexpr int helpTopic = 11;
    static constexpr int rowCount = 17;

    explicit MapKeyWindow(QWidget* parent = nullptr);

    // The text of a row of the key, top to bottom (0-based).
    QString rowText(int row) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void retranslateUi() override;

    std::array<QLineEdit*, rowCount> texts_{};
};

} // namespace orv::ui

#pragma once
// Help on the file address field of the download window.

#include "ui/web/HelpTextWindow.h"

namespace orv::ui {

class AddressHelpWindow : public HelpTextWindow {
    Q_OBJECT
public:
    explicit AddressHelpWindow(QWidget* parent = nullptr);

protected:
    QString title() const override;
    QString helpText() const override;
};

} // namespace orv::ui

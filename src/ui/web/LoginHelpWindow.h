#pragma once
// Help on the login fields of the download window.

#include "ui/web/HelpTextWindow.h"

namespace orv::ui {

class LoginHelpWindow : public HelpTextWindow {
    Q_OBJECT
public:
    explicit LoginHelpWindow(QWidget* parent = nullptr);

protected:
    QString title() const override;
    QString helpText() const override;
};

} // namespace orv::ui

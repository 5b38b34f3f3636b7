#pragma once
// Help on the login fields of the download window.

#include "ui/web/HelpTextWindow.h"

namespace orv::ui {

class TFormHlpLogin : public HelpTextWindow {
    Q_OBJECT
public:
    explicit TFormHlpLogin(QWidget* parent = nullptr);

protected:
    QString title() const override;
    QString helpText() const override;
};

} // namespace orv::ui

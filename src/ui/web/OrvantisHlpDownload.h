#pragma once
// Help on the file address field of the download window.

#include "ui/web/HelpTextWindow.h"

namespace orv::ui {

class TFormHlpDownload : public HelpTextWindow {
    Q_OBJECT
public:
    explicit TFormHlpDownload(QWidget* parent = nullptr);

protected:
    QString title() const override;
    QString helpText() const override;
};

} // namespace orv::ui

#pragma once
// The notice after an automatic download: a note on top of every window, without
// title-bar buttons, centred on the screen and closed by its timer.

#include <QWidget>

class QLabel;
class QTimer;

namespace orv::ui {

class DownloadNotice : public QWidget {
    Q_OBJECT
public:
    static constexpr int showMs = 5000;

    explicit DownloadNotice(QWidget* parent = nullptr);

    void showNotice(const QString& fileName);
    void closeNotice();
    QTimer* timer() const { return closeTimer_; }
    QString text() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    QString fileName_;
    QLabel* messageLabel_;
    QTimer* closeTimer_;
};

} // namespace orv::ui

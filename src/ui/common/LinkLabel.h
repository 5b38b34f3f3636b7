#pragma once
// A label that is a web link: blue and underlined, a pointing hand, and a click that
// opens its address with the system's default handler.

#include <QLabel>
#include <QString>

namespace orv::ui {

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);

    const QString& Url() const { return url_; }
    // Sets both the address and the text shown.
    void setUrl(const QString& url);

signals:
    // The ordinary click, before the address is opened.
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString url_;
};

} // namespace orv::ui

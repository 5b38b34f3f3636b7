#include "ui/web/HelpTextWindow.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace orv::ui {

HelpTextWindow::HelpTextWindow(const char* objectName, QWidget* parent) : SecondaryWindow(helpTopic, parent) {
    setObjectName(QString::fromLatin1(objectName));
    MemoHelp = new QPlainTextEdit(this);
    MemoHelp->setObjectName(QStringLiteral("MemoHelp"));
    MemoHelp->setReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MemoHelp);
    resize(520, 300);
}

QString HelpTextWindow::text() const {
    return MemoHelp->toPlainText();
}

void HelpTextWindow::retranslateUi() {
    setWindowTitle(title());
    MemoHelp->setPlainText(helpText());
}

void HelpTextWindow::showEvent(QShowEvent* event) {
    retranslateUi();
    SecondaryWindow::showEvent(event);
}

} // namespace orv::ui

#include "ui/help/HelpWindow.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace orv::ui {

namespace {

QString& helpLanguage() {
    static QString language = QStringLiteral("English");
    return language;
}

// What the window shows: a topic of the help page or the guide, so that a language
// change can show the same place in the new language.
struct Shown {
    enum class Kind { Topic, Guide } kind = Kind::Topic;
    int topic = 0;
};
Shown& shown() {
    static Shown value;
    return value;
}

QUrl shownUrl() {
    const Shown& now = shown();
    if (now.kind == Shown::Kind::Guide)
        return QUrl(QStringLiteral("qrc") + gettingStartedFileFor(helpLanguage()));
    return helpTopicUrl(helpFileFor(helpLanguage()), now.topic);
}

void show(Shown what) {
    shown() = what;
    HelpWindow::ensure()->showPage(shownUrl());
}

} // namespace

QString helpFileFor(const QString& currentLanguage) {
    if (currentLanguage == QLatin1String("Spanish"))
        return QStringLiteral(":/resources/help/orvantis_es.html");
    if (currentLanguage == QLatin1String("Francais"))
        return QStringLiteral(":/resources/help/orvantis_fr.html");
    if (currentLanguage == QLatin1String("Deutsch"))
        return QStringLiteral(":/resources/help/orvantis_de.html");
    return QStringLiteral(":/resources/help/orvantis_en.html");
}

QString gettingStartedFileFor(const QString& currentLanguage) {
    if (currentLanguage == QLatin1String("Francais"))
        return QStringLiteral(":/resources/help/comment_demarrer.html");
    return QStringLiteral(":/resources/help/getting_started.html");
}

QUrl helpTopicUrl(const QString& helpFile, int topic) {
    QUrl url(QStringLiteral("qrc") + helpFile);
    url.setFragment(topic > 0 ? QStringLiteral("topic%1").arg(topic) : QStringLiteral("contents"));
    return url;
}

void setHelpLanguage(const QString& currentLanguage) {
    helpLanguage() = currentLanguage;
}

void openHelpTopic(int topic) {
    show({Shown::Kind::Topic, topic});
}

void openHelpContents() {
    show({Shown::Kind::Topic, 0});
}

void openGettingStarted() {
    show({Shown::Kind::Guide, 0});
}

namespace {
QPointer<HelpWindow>& theWindow() {
    static QPointer<HelpWindow> window;
    return window;
}
} // namespace

HelpWindow* HelpWindow::instance() {
    return theWindow();
}

HelpWindow* HelpWindow::ensure() {
    if (!theWindow()) theWindow() = new HelpWindow;
    return theWindow();
}

HelpWindow::HelpWindow() {
    setObjectName(QStringLiteral("TFormHelp"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The help alone never keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &QWidget::close);
    TextBrowserHelp = new QTextBrowser(this);
    TextBrowserHelp->setObjectName(QStringLiteral("TextBrowserHelp"));
    // Addresses on the web open in the desktop's browser; pages of the help stay here.
    TextBrowserHelp->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(TextBrowserHelp);
    resize(720, 560);
    retranslateUi();
}

void HelpWindow::showPage(const QUrl& url) {
    // Shown first, so that the page is laid out at the window's width when it scrolls to
    // the section.
    show();
    TextBrowserHelp->setSource(url);
    raise();
    activateWindow();
}

QUrl HelpWindow::source() const {
    return TextBrowserHelp->source();
}

void HelpWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // The open page follows the language.
        if (isVisible()) TextBrowserHelp->setSource(shownUrl());
    }
    QDialog::changeEvent(event);
}

void HelpWindow::retranslateUi() {
    setWindowTitle(tr("Orvantis Help"));
}

} // namespace orv::ui

// The built-in help: every language's page holds a section for every topic the windows
// open, F1 opens the help window at the window's section, Italian reads the English pages,
// and the getting-started guides show pictures that are built in.

#include "ui/help/HelpWindow.h"
#include "ui/map/MapKeyWindow.h"

#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

using namespace orv::ui;

namespace {

const int topics[] = {1, 3, 4, 5, 6, 10, 11, 12, 13, 14};

QString resourceText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// The anchor names a rich-text document holds, as the help window finds them.
QSet<QString> anchorNames(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    QSet<QString> names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            for (const QString& name : it.fragment().charFormat().anchorNames())
                names.insert(name);
    return names;
}

QTextBrowser* browser() {
    return HelpWindow::instance()
               ? HelpWindow::instance()->findChild<QTextBrowser*>(QStringLiteral("TextBrowserHelp"))
               : nullptr;
}

} // namespace

class TestHelpPages : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        setHelpLanguage(QStringLiteral("English"));
        if (HelpWindow::instance()) HelpWindow::instance()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void eachLanguageHasItsPages_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("guide");
        QTest::newRow("English") << "English"
                                 << ":/resources/help/orvantis_en.html"
                                 << ":/resources/help/getting_started.html";
        QTest::newRow("Spanish") << "Spanish"
                                 << ":/resources/help/orvantis_es.html"
                                 << ":/resources/help/getting_started.html";
        QTest::newRow("French") << "Francais"
                                << ":/resources/help/orvantis_fr.html"
                                << ":/resources/help/comment_demarrer.html";
        QTest::newRow("German") << "Deutsch"
                                << ":/resources/help/orvantis_de.html"
                                << ":/resources/help/getting_started.html";
        QTest::newRow("Italian reads English") << "Italien"
                                               << ":/resources/help/orvantis_en.html"
                                               << ":/resources/help/getting_started.html";
        QTest::newRow("no language yet") << ""
                                         << ":/resources/help/orvantis_en.html"
                                         << ":/resources/help/getting_started.html";
    }
    void eachLanguageHasItsPages() {
        QFETCH(QString, language);
        QFETCH(QString, help);
        QFETCH(QString, guide);
        QCOMPARE(helpFileFor(language), help);
        QCOMPARE(gettingStartedFileFor(language), guide);
        QVERIFY(QFile::exists(help));
        QVERIFY(QFile::exists(guide));
    }

    // Every page has the table of contents and one section per topic, and the table
    // links to every section.
    void everyPageHasEveryTopic_data() {
        QTest::addColumn<QString>("page");
        for (const char* code : {"en", "es", "fr", "de"})
            QTest::newRow(code)
                << QStringLiteral(":/resources/help/orvantis_%1.html").arg(QLatin1String(code));
    }
    void everyPageHasEveryTopic() {
        QFETCH(QString, page);
        const QString html = resourceText(page);
        QVERIFY(!html.isEmpty());
        const QSet<QString> anchors = anchorNames(html);
        QVERIFY(anchors.contains(QStringLiteral("contents")));
        for (int topic : topics) {
            const QString name = QStringLiteral("topic%1").arg(topic);
            QVERIFY2(anchors.contains(name), qPrintable(name));
            QVERIFY2(html.contains(QStringLiteral("href=\"#%1\"").arg(name)), qPrintable(name));
        }
    }

    // F1 in a window opens the help window at the window's section, scrolled to it.
    void f1OpensTheWindowsTopic() {
        MapKeyWindow key(nullptr);
        key.show();
        QTest::keyClick(&key, Qt::Key_F1);
        QVERIFY(HelpWindow::instance());
        QVERIFY(HelpWindow::instance()->isVisible());
        QCOMPARE(HelpWindow::instance()->source(),
                 QUrl(QStringLiteral("qrc:/resources/help/orvantis_en.html#topic11")));
        QVERIFY(!browser()->toPlainText().isEmpty());
        QTRY_VERIFY(browser()->verticalScrollBar()->value() > 0);
    }

    // Italian opens the English help; a language change while the help is open shows the
    // same section in the new language.
    void theHelpFollowsTheLanguage() {
        setHelpLanguage(QStringLiteral("Italien"));
        openHelpTopic(12);
        QCOMPARE(HelpWindow::instance()->source(),
                 QUrl(QStringLiteral("qrc:/resources/help/orvantis_en.html#topic12")));
        setHelpLanguage(QStringLiteral("Deutsch"));
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(HelpWindow::instance(), &change);
        QCOMPARE(HelpWindow::instance()->source(),
                 QUrl(QStringLiteral("qrc:/resources/help/orvantis_de.html#topic12")));
        openHelpContents();
        QCOMPARE(HelpWindow::instance()->source(),
                 QUrl(QStringLiteral("qrc:/resources/help/orvantis_de.html#contents")));
    }

    // The guides' pictures are built in, so the guide is illustrated in an installed program.
    void theGuidesShowBuiltInPictures_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "English";
        QTest::newRow("French") << "Francais";
    }
    void theGuidesShowBuiltInPictures() {
        QFETCH(QString, language);
        setHelpLanguage(language);
        openGettingStarted();
        const QUrl page = HelpWindow::instance()->source();
        QCOMPARE(page, QUrl(QStringLiteral("qrc") + gettingStartedFileFor(language)));
        const QRegularExpression image(QStringLiteral("<img src=\"([^\"]+)\""));
        int pictures = 0;
        for (const auto& match : image.globalMatch(resourceText(gettingStartedFileFor(language)))) {
            const QUrl picture = page.resolved(QUrl(match.captured(1)));
            QVERIFY2(QFile::exists(QLatin1Char(':') + picture.path()), qPrintable(picture.toString()));
            ++pictures;
        }
        QCOMPARE(pictures, 3);
    }
};

QTEST_MAIN(TestHelpPages)
#include "test_help_pages.moc"

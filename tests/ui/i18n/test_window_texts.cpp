// Every window in every language, drawn offscreen: no caption, button or box title is
// wider than its control, and no text of the code shows in English where the language
// has its own, whether the window was open when the language changed or made after.

#include "../window_fixture.h"
#include "translation_files.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace orv;
using namespace orv::ui;
using orv::test::WindowHarness;

namespace {

// The commands that create the windows made on first use, pressed in this order: a
// window's object name (empty for whichever window holds the control), the control and
// the mouse button. Every window that exists afterwards is then shown and inspected.
struct Command {
    const char* window;
    const char* control;
    Qt::MouseButton button = Qt::LeftButton;
};
const Command passTableCommands[] = {{"", "SpeedButton24h"}};
const Command explorerCommands[] = {{"", "SpeedButtonMap"},
                                    {"", "SpeedButtonDX"},
                                    {"", "BitBtnOrbit"},
                                    {"", "BitBtnInfoSat"},
                                    {"", "BitBtnInfoPlus"},
                                    {"", "SpeedButtonPrint"},
                                    {"", "MenuDateCalcul"},
                                    {"", "MenuHFBeam"},
                                    {"FormHFBeam", "ImageHelp"},
                                    {"FormHFBeam", "Button1", Qt::RightButton},
                                    {"", "MenuLune"},
                                    {"", "MenuSoleil"},
                                    {"", "MenuEME"},
                                    {"", "MenuRadio"},
                                    {"FormMap", "MenuLegende"},
                                    {"FormMap", "MenuHTML"},
                                    {"", "MenuAide"}};
const Command settingsCommands[] = {{"", "ButtonConv"},
                                    {"", "BitBtnWEB"},
                                    {"FormWEB", "SpeedButtonHlpLogin"},
                                    {"FormWEB", "SpeedButtonHlpDownload"},
                                    {"", "BitBtnAntenne"},
                                    {"", "BitBtnServer"},
                                    {"", "MenuRename"},
                                    {"", "MenuAPropos"}};

// The windows of the program, the main window first; menus and hints aside.
QWidgetList programWindows(QWidget* main) {
    QWidgetList windows{main};
    for (QWidget* top : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = top->windowType();
        if (top != main && (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool)) windows << top;
    }
    return windows;
}

// Presses a control of the named window, or of the first window that has it.
bool press(QWidget* main, const Command& command) {
    const QString name = QString::fromLatin1(command.control);
    for (QWidget* top : programWindows(main)) {
        if (*command.window && top->objectName() != QLatin1String(command.window)) continue;
        if (auto* button = top->findChild<QAbstractButton*>(name); button && button->isEnabled()) {
            if (button->isCheckable() && button->isChecked()) return true;
            QTest::mouseClick(button, command.button);
            return true;
        }
        if (auto* action = top->findChild<QAction*>(name); action && action->isEnabled()) {
            if (action->isCheckable() && action->isChecked()) return true;
            action->trigger();
            return true;
        }
    }
    return false;
}

// The controls of a window itself: those of the windows it owns are theirs to show.
template <class T> QList<T*> ownControls(const QWidget* window) {
    QList<T*> controls;
    for (T* control : window->findChildren<T*>())
        if (control->window() == window && control->isVisible()) controls << control;
    return controls;
}

// The window whose menus hold an action or a menu: that of the nearest widget above it
// other than a menu, which is a window of its own.
const QWidget* ownerWindow(const QObject* object) {
    for (; object; object = object->parent())
        if (object->isWidgetType() && !qobject_cast<const QMenu*>(object))
            return static_cast<const QWidget*>(object)->window();
    return nullptr;
}

QString where(const QWidget* control) {
    return QStringLiteral("%1/%2").arg(control->window()->objectName(), control->objectName());
}

// The width a button's caption takes: its text in the button's font, its picture, and the
// frame and margins the style draws around them. Push buttons are measured so because
// their own hint is at least 80 pixels wide whatever their text.
int buttonWidth(const QAbstractButton* button) {
    auto* tool = qobject_cast<const QToolButton*>(button);
    if (!tool && !qobject_cast<const QPushButton*>(button)) return button->sizeHint().width();
    const bool pictureOnly =
        tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull();
    if (pictureOnly) return 0;
    const QStyle* style = button->style();
    int width = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() +
                style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    if (!button->icon().isNull()) width += button->iconSize().width() + 4;
    if (auto* push = qobject_cast<const QPushButton*>(button); push && push->menu())
        width += style->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, button);
    return width;
}

// Satellite names in the 24-hour chart's slot column, cut at its fixed width as the
// chart always draws them: names, not texts of the program.
bool showsNames(const QWidget* control) {
    static const QRegularExpression slotLabel(QStringLiteral("^LabelS\\d+$"));
    return control->window()->objectName() == QLatin1String("Form24H") &&
           slotLabel.match(control->objectName()).hasMatch();
}

void checkWidths(const QWidget* window, QStringList& faults) {
    const auto check = [&faults](const QWidget* control, const QString& text, int needed) {
        if (needed > control->width())
            faults << QStringLiteral("%1 \"%2\" needs %3 px, has %4")
                          .arg(where(control), text)
                          .arg(needed)
                          .arg(control->width());
    };
    for (const QLabel* label : ownControls<QLabel>(window)) {
        if (label->wordWrap() || label->text().isEmpty() || label->textFormat() == Qt::RichText ||
            showsNames(label))
            continue;
        check(label, label->text(), label->sizeHint().width());
    }
    for (const QAbstractButton* button : ownControls<QAbstractButton>(window))
        if (!button->text().isEmpty()) check(button, button->text(), buttonWidth(button));
    for (const QGroupBox* box : ownControls<QGroupBox>(window)) {
        if (box->title().isEmpty()) continue;
        const int needed =
            box->fontMetrics().horizontalAdvance(box->title()) + box->fontMetrics().averageCharWidth();
        check(box, box->title(), needed);
    }
}

// Every text the user reads in a window: captions, titles, hints, menus and tabs.
QStringList shownTexts(const QWidget* window) {
    QStringList texts{window->windowTitle()};
    for (const QWidget* control : ownControls<QWidget>(window)) {
        texts << control->toolTip();
        if (auto* label = qobject_cast<const QLabel*>(control)) texts << label->text();
        if (auto* button = qobject_cast<const QAbstractButton*>(control)) texts << button->text();
        if (auto* box = qobject_cast<const QGroupBox*>(control)) texts << box->title();
        if (auto* tabs = qobject_cast<const QTabWidget*>(control))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
    }
    for (const QAction* action : window->findChildren<QAction*>())
        if (ownerWindow(action) == window) texts << action->text() << action->toolTip();
    for (const QMenu* menu : window->findChildren<QMenu*>())
        if (ownerWindow(menu) == window) texts << menu->title();
    texts.removeAll(QString());
    return texts;
}

// Shows the window (and each page of its tabs) as the user would see it, then hides it
// again if it was hidden, and records every cut or English text.
void inspect(QWidget* window, const QHash<QString, QString>& english, QStringList& faults) {
    const bool wasHidden = window->isHidden();
    window->show();
    QApplication::processEvents();
    const auto look = [&] {
        checkWidths(window, faults);
        for (const QString& text : shownTexts(window))
            if (english.contains(text))
                faults << QStringLiteral("%1 shows the English \"%2\"").arg(window->objectName(), text);
    };
    look();
    for (QTabWidget* tabs : ownControls<QTabWidget>(window)) {
        const int shown = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == shown) continue;
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            look();
        }
        tabs->setCurrentIndex(shown);
    }
    if (wasHidden) window->hide();
}

} // namespace

class TestWindowTexts : public QObject {
    Q_OBJECT

private slots:
    void everyWindowFitsAndSpeaksTheLanguage_data() {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("code"); // of the translation file; empty for English
        QTest::newRow("English") << "MenuEnglish"
                                 << "";
        QTest::newRow("Spanish") << "MenuEspagnol"
                                 << "es";
        QTest::newRow("French") << "MenuFrancais"
                                << "fr";
        QTest::newRow("German") << "MenuDeutsch"
                                << "de";
        QTest::newRow("Italian") << "MenuItalien"
                                 << "it";
    }
    void everyWindowFitsAndSpeaksTheLanguage() {
        QFETCH(QString, menuItem);
        QFETCH(QString, code);
        // The English texts that this language says otherwise.
        QHash<QString, QString> english;
        if (!code.isEmpty())
            for (const auto& entry : test::readTranslationFile(
                     QStringLiteral(ORVANTIS_SOURCE_DIR "/i18n/orvantis_%1.ts").arg(code)))
                if (entry.translation != entry.source && entry.source.size() > 3)
                    english.insert(entry.source, entry.context);

        WindowHarness h;
        h.clock.set(DateTime::fromCivil(2018, 1, 21, 13, 9, 30));
        h.explore({"EYESAT-1 (AO-27)", "ISS (ZARYA)"});
        QWidget* main = h.window.get();
        const auto pressAll = [main](const auto& commands) {
            for (const Command& command : commands)
                QVERIFY2(press(main, command), command.control);
        };
        pressAll(passTableCommands);
        h.clickRow(1);
        h.tick();
        pressAll(explorerCommands);
        // The windows open now take the language at once; those of the settings panel are
        // made in it.
        h.find<QAction>(menuItem)->trigger();
        QApplication::processEvents();
        QStringList faults;
        QSet<QString> inspected;
        for (QWidget* window : programWindows(main)) {
            inspect(window, english, faults);
            inspected << window->objectName();
        }
        h.find<QAction>("MenuInitialisation")->trigger();
        pressAll(settingsCommands);
        for (QWidget* window : programWindows(main)) {
            if (window != main && inspected.contains(window->objectName())) continue;
            inspect(window, english, faults);
            inspected << window->objectName();
        }
        // The windows made on first use were made.
        for (const char* name : {"Form24H", "FormFav", "FormHelpMyList", "TFormLune", "PanelRadio",
                                 "TFormHelp", "FormHlpLogin", "FormHlpDownload"})
            QVERIFY2(inspected.contains(QString::fromLatin1(name)), name);
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestWindowTexts)
#include "test_window_texts.moc"

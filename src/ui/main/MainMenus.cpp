#include "ui/main/MainMenus.h"
#include "ui/main/MainMenusNames.h"

#include "ui/common/NamedControls.h"

#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace orv::ui {

namespace names = mainmenusnames;

MainMenus::MainMenus(QMainWindow& window) : QObject(&window) {
    buildFileMenu(window);
    buildGroupMenu(window);
    buildLanguageMenu(window);
    buildViewMenus(window);
    buildHelpMenu(window);

    // The window opens the File and Group menus from the keyboard before any control sees the key.
    auto* openFile = new QShortcut(QKeySequence(Qt::Key_F4), &window);
    connect(openFile, &QShortcut::activated, this,
            [this, &window] { window.menuBar()->setActiveAction(fileMenu_->menuAction()); });
    auto* openGroup = new QShortcut(QKeySequence(Qt::Key_F8), &window);
    connect(openGroup, &QShortcut::activated, this,
            [this, &window] { window.menuBar()->setActiveAction(groupMenu_->menuAction()); });
}

void MainMenus::buildFileMenu(QMainWindow& window) {
    fileMenu_ = new QMenu(&window);
    fileMenu_->setObjectName(QString::fromLatin1(names::fileMenu));
    rename_ = makeAction(&window, names::rename);
    saveListing_ = makeAction(&window, names::saveListing);
    saveListing_->setEnabled(false);
    noChecksum_ = makeAction(&window, names::noChecksum, true);
    noConfirm_ = makeAction(&window, names::noConfirm, true);
    quit_ = makeAction(&window, names::quit);
    updateElements_ = makeAction(&window, names::updateElements);
    updateElements_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    fileMenu_->addAction(updateElements_);
    fileMenu_->addSeparator();
    fileMenu_->addActions({rename_, saveListing_, noChecksum_, noConfirm_});
    fileMenu_->addSeparator();
    fileMenu_->addAction(quit_);
    window.menuBar()->addMenu(fileMenu_);

    settings_ = makeAction(&window, names::settings);
    settings_->setShortcut(Qt::Key_F3);
    window.menuBar()->addAction(settings_);
}

void MainMenus::buildGroupMenu(QMainWindow& window) {
    groupMenu_ = new QMenu(&window);
    groupMenu_->setObjectName(QString::fromLatin1(names::groupMenu));
    auto* groups = new QActionGroup(&window);
    groups->setExclusive(true);
    for (int n = 1; n <= satelliteGroupCount; ++n) {
        QAction* item = makeAction(&window, "", true);
        item->setObjectName(QString::fromLatin1(names::groupItemPrefix) + QString::number(n));
        item->setEnabled(false);
        groups->addAction(item);
        groupMenu_->addAction(item);
        groupItems_[static_cast<std::size_t>(n)] = item;
        connect(item, &QAction::triggered, this, [this, n] { emit groupChosen(n); });
    }
    groupMenu_->addSeparator();
    moon_ = makeAction(&window, names::moon, true);
    sun_ = makeAction(&window, names::sun, true);
    hfBeam_ = makeAction(&window, names::hfBeam, true);
    for (QAction* item : {moon_, sun_, hfBeam_}) {
        item->setEnabled(false);
        groupMenu_->addAction(item);
    }
    window.menuBar()->addMenu(groupMenu_);
}

void MainMenus::buildLanguageMenu(QMainWindow& window) {
    languageMenu_ = new QMenu(&window);
    languageMenu_->setObjectName(QString::fromLatin1(names::languageMenu));
    auto* languages = new QActionGroup(&window);
    deutsch_ = makeAction(&window, names::deutsch, true);
    english_ = makeAction(&window, names::english, true);
    spanish_ = makeAction(&window, names::spanish, true);
    french_ = makeAction(&window, names::french, true);
    italian_ = makeAction(&window, names::italian, true);
    deutsch_->setShortcut(Qt::Key_F7);
    english_->setShortcut(Qt::Key_F6);
    spanish_->setShortcut(Qt::Key_F10);
    french_->setShortcut(Qt::Key_F5);
    italian_->setShortcut(Qt::Key_F9);
    // Each language names itself, the same in every language.
    deutsch_->setText(QStringLiteral("&Deutsch"));
    english_->setText(QStringLiteral("&English"));
    spanish_->setText(QStringLiteral("E&spa\u00f1ol"));
    french_->setText(QStringLiteral("&Fran\u00e7ais"));
    italian_->setText(QStringLiteral("&Italiano"));
    for (const data::Language language :
         {data::Language::Deutsch, data::Language::English, data::Language::Spanish, data::Language::French,
          data::Language::Italian}) {
        QAction* item = languageItem(language);
        languages->addAction(item);
        languageMenu_->addAction(item);
        connect(item, &QAction::triggered, this, [this, language] { emit languageChosen(language); });
    }
    window.menuBar()->addMenu(languageMenu_);
}

void MainMenus::buildViewMenus(QMainWindow& window) {
    optionsMenu_ = new QMenu(&window);
    optionsMenu_->setObjectName(QString::fromLatin1(names::optionsMenu));
    startDate_ = makeAction(&window, names::startDate);
    startDate_->setEnabled(false);
    utcTime_ = makeAction(&window, names::utcTime, true);
    clock24h_ = makeAction(&window, names::clock24h, true);
    optionsMenu_->addActions({startDate_, utcTime_, clock24h_});
    window.menuBar()->addMenu(optionsMenu_)->setVisible(false);

    windowMenu_ = new QMenu(&window);
    windowMenu_->setObjectName(QString::fromLatin1(names::windowMenu));
    auto* views = new QActionGroup(&window);
    normalView_ = makeAction(&window, names::normalView, true);
    reducedView_ = makeAction(&window, names::reducedView, true);
    views->addAction(normalView_);
    views->addAction(reducedView_);
    normalView_->setChecked(true);
    windowMenu_->addActions({normalView_, reducedView_});
    window.menuBar()->addMenu(windowMenu_)->setVisible(false);
}

void MainMenus::buildHelpMenu(QMainWindow& window) {
    helpMenu_ = new QMenu(&window);
    helpMenu_->setObjectName(QString::fromLatin1(names::helpMenu));
    gettingStarted_ = makeAction(&window, names::gettingStarted);
    help_ = makeAction(&window, names::help);
    help_->setShortcut(Qt::Key_F1);
    about_ = makeAction(&window, names::about);
    about_->setShortcut(Qt::Key_F2);
    releaseCheck_ = makeAction(&window, names::releaseCheck, true);
    about_->setEnabled(false);
    helpMenu_->addActions({gettingStarted_, help_, about_, releaseCheck_});
    window.menuBar()->addMenu(helpMenu_);

    moonRedrawButton_ = makeAction(&window, names::moonRedrawButton);
    moonRedrawButton_->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
    moonRedrawButton_->setEnabled(false);
    window.addAction(moonRedrawButton_);
}

QAction* MainMenus::languageItem(data::Language language) const {
    switch (language) {
    case data::Language::Spanish:
        return spanish_;
    case data::Language::French:
        return french_;
    case data::Language::Deutsch:
        return deutsch_;
    case data::Language::Italian:
        return italian_;
    case data::Language::English:
        break;
    }
    return english_;
}

data::Language MainMenus::checkedLanguage() const {
    return deutsch_->isChecked()   ? data::Language::Deutsch
           : spanish_->isChecked() ? data::Language::Spanish
           : french_->isChecked()  ? data::Language::French
           : italian_->isChecked() ? data::Language::Italian
                                   : data::Language::English;
}

void MainMenus::setViewMenusShown(bool shown) {
    windowMenu_->menuAction()->setVisible(shown);
    optionsMenu_->menuAction()->setVisible(shown);
}

void MainMenus::explorerShown(bool shown) {
    setViewMenusShown(shown);
    startDate_->setEnabled(shown);
    saveListing_->setEnabled(shown);
}

void MainMenus::retranslate() {
    fileMenu_->setTitle(tr("&File"));
    rename_->setText(tr("&Rename satellites"));
    updateElements_->setText(tr("&Update elements"));
    updateElements_->setToolTip(tr("Download the active group's elements from its source and build the "
                                   "pass table again"));
    saveListing_->setText(tr("&Save data pass to file"));
    noChecksum_->setText(tr("Don't control checksums of the TLE files"));
    noConfirm_->setText(tr("Don't confirm when quitting"));
    quit_->setText(tr("&Quit"));
    settings_->setText(tr("&Settings"));
    groupMenu_->setTitle(tr("&Group"));
    moon_->setText(tr("Moon"));
    sun_->setText(tr("Sun"));
    hfBeam_->setText(tr("AZ Beam"));
    languageMenu_->setTitle(tr("&Language"));
    optionsMenu_->setTitle(tr("&Options"));
    startDate_->setText(tr("Starting &Date"));
    utcTime_->setText(tr("Display &UTC"));
    clock24h_->setText(tr("Display current time in 24-hour format"));
    windowMenu_->setTitle(tr("&Window"));
    normalView_->setText(tr("&Normal"));
    reducedView_->setText(tr("&Reduced"));
    helpMenu_->setTitle(tr("&?"));
    gettingStarted_->setText(tr("Getting started"));
    help_->setText(tr("&Help"));
    about_->setText(tr("&About Orvantis"));
    releaseCheck_->setText(tr("Check for a new release when opening the program."));
    moonRedrawButton_->setText(tr("EME coverage"));
}

} // namespace orv::ui

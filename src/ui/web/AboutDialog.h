#pragma once
// The about box: the program and its version, the release check on demand and the
// option to check at every start, and the address of the version list the check reads
// (empty: no check is made).

#include "data/configuration.h"
#include "ui/dialogs/SecondaryWindow.h"

#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orv::web {
class ReleaseCheckTask;
}

namespace orv::ui {

class LinkLabel;

class AboutDialog : public SecondaryWindow {
    Q_OBJECT
public:
    static constexpr int helpTopic = 1;

    // checkAtStartItem is the main window's check-at-start item, kept equal to the box.
    AboutDialog(std::function<data::Configuration&()> configuration, QAction* checkAtStartItem,
                QWidget* parent = nullptr);
    ~AboutDialog() override;

    void checkForRelease();
    // The check at start: silent when it fails or the program is up to date.
    void checkAtStart();
    bool checking() const;

protected:
    void retranslateUi() override;
    void showEvent(QShowEvent* event) override;

private:
    void checkFinished(const QString& published);
    void releaseUrlEdited();
    QString releaseListUrl() const;

    std::function<data::Configuration&()> configuration_;
    QAction* checkAtStartItem_;
    web::ReleaseCheckTask* check_;
    bool silentCheck_ = false;

    QLabel* titleLabel_;
    QLabel* noteLabel_;
    LinkLabel* websiteLink_;
    QLabel* releaseListLabel_;
    QLabel* noReleaseListLabel_;
    QLineEdit* releaseListField_;
    QPushButton* checkForReleaseButton_;
    QCheckBox* checkAtStartBox_;
    QPushButton* okButton_;
};

} // namespace orv::ui

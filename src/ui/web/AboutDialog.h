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

    // menuInfoVersion is the main window's check-at-start item, kept equal to the box.
    AboutDialog(std::function<data::Configuration&()> configuration, QAction* menuInfoVersion,
                QWidget* parent = nullptr);
    ~AboutDialog() override;

    void BitBtnNewReleaseClick();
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
    QAction* menuInfoVersion_;
    web::ReleaseCheckTask* check_;
    bool silentCheck_ = false;

    QLabel* LabelTitle;
    QLabel* LabelNote;
    LinkLabel* LabelUrl3;
    QLabel* LabelReleaseUrl;
    QLabel* LabelNoReleaseList;
    QLineEdit* EditReleaseUrl;
    QPushButton* BitBtnNewRelease;
    QCheckBox* CheckBoxVersion;
    QPushButton* BitBtn1;
};

} // namespace orv::ui

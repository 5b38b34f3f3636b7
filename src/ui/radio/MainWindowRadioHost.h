#pragma once
// The main window's radio and pass alerts: the radio panel tuned each second from the
// explorer's satellite (visibility, Doppler, active mode), and the alerts raised from
// the pass table. A child of the main window; its settings go into the configuration
// with the window's.

#include "data/configuration.h"
#include "engine/clock.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QMenu;

namespace orv::ui {

class PassAlerter;
class RadioPanel;
class MainWindow;

class MainWindowRadioHost : public QObject {
    Q_OBJECT
public:
    // What the host reads from the main window besides its public accessors.
    struct Context {
        const data::Configuration* config = nullptr; // the settings read at start
        const Clock* clock = nullptr;                // local time
        std::function<long double()> utcOffsetHours;
        std::function<int()> warningMinutes; // the pass table's warning delay
        QMenu* menu = nullptr;               // where the three items go
    };
    MainWindowRadioHost(MainWindow& main, const Context& context);
    ~MainWindowRadioHost() override;

    void storeSettings(data::Configuration& config) const;
    RadioPanel* radioPanel() const;
    PassAlerter* alerter() const { return alerter_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void retranslate();
    void secondElapsed();
    void chooseProgram();

    MainWindow& main_;
    Context context_;
    QPointer<RadioPanel> panel_;
    PassAlerter* alerter_;
    QAction* radioAction_;
    QAction* notifyAction_;
    QAction* programAction_;
};

} // namespace orv::ui

#pragma once
// The position server panel (the "TCP/IP" button): the local addresses to listen on, the
// port, OK and Cancel, and the status line. It owns the server, starts and stops it, and
// hands it the lines the main window and the Moon window publish.

#include "server/position_lines.h"
#include "server/position_server.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace orv::data {
struct Configuration;
}

namespace orv::ui {

// What the server asks of the main window.
struct ServerPanelHost {
    std::function<bool()> explorerShown;
    std::function<bool()> satelliteInView;
    std::function<QStringList()> slotNames; // slots 1..15 of the active group, empty when free
    std::function<int()> shownSlot;         // the explorer's slot, 0 when none
    std::function<void(int slot)> showSatellite;
};

class ServerPanel : public QWidget, private server::PositionServerHost {
    Q_OBJECT
public:
    // addresses: the local address list, as the user ticks its entries.
    ServerPanel(ServerPanelHost host, const QStringList& addresses, QWidget* parent = nullptr);

    // The D-Bus item that receives the lines too (may be null).
    void setItem(server::PositionItem* item);

    // The ticked addresses and the port of the configuration; they become the confirmed values.
    void loadSettings(const data::Configuration& config);
    // The ticked entries and the port text, as the configuration keeps them.
    void storeSettings(data::Configuration& config) const;
    // At start: with an address ticked and a port text, the server starts.
    void startFromConfiguration();
    // A running server stops: on quitting, or when OK leaves no address ticked.
    void stopServer();

    // The "TCP/IP" button.
    void showPanel();
    void applyChoices();
    void cancelChoices();
    // Starts the server on the ticked addresses and the port, with its messages.
    void startServer();

    // The line of this second for the explorer's satellite. A new satellite, or the view
    // closed, starts a new period: its not-in-view line goes out once.
    void publishSatellite(const QString& name, const QString& line, bool inView);
    void explorerClosed();
    // The Moon window's line of this second.
    void publishMoon(const server::MoonLineFields& fields);

    const server::PositionServer& server() const { return server_; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool explorerShown() const override { return host_.explorerShown(); }
    bool satelliteInView() const override { return host_.satelliteInView(); }
    QStringList slotNames() const override { return host_.slotNames(); }
    int shownSlot() const override { return host_.shownSlot(); }
    void showSatellite(int slot) override { host_.showSatellite(slot); }

    QStringList checkedAddresses() const;
    std::vector<bool> checks() const;
    void restoreSnapshot();
    void showStatus();
    void retranslateUi();

    ServerPanelHost host_;
    server::PositionServer server_;
    std::vector<bool> confirmedChecks_;
    QString confirmedPort_;
    QString lastSatellite_; // the satellite of the last published line

    QGroupBox* addressBox_;
    QListWidget* addressList_;
    QLabel* portLabel_;
    QLineEdit* portField_;
    QLabel* noteLabel_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
    QLabel* statusLabel_;
};

} // namespace orv::ui

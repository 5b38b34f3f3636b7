/*
 * Tool window for choosing which local addresses the position server binds and on which port, and
 * the route by which satellite and Moon lines reach that server. OK and Cancel work against a
 * snapshot: confirmedChecks_ and confirmedPort_ hold the last accepted ticks and port,
 * applyChoices compares the list with them to start or stop server_, and Cancel or closing the
 * window puts them back. Settings keep the ticked addresses by their text and the port as Latin-1.
 * The status label follows server_'s statusChanged signal.
 */
#include "ui/server/ServerPanel.h"
#include "ui/server/ServerPanelNames.h"

#include "data/configuration.h"
#include "server/server_settings.h"
#include "ui/common/TextBridge.h"
#include "ui/dialogs/UserMessages.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace orv::ui {

using server::PositionServer;

ServerPanel::ServerPanel(ServerPanelHost host, const QStringList& addresses, QWidget* parent)
    : QWidget(parent, Qt::Tool), host_(std::move(host)), server_(*this),
      confirmedPort_(QString::fromLatin1(server::defaultPort)) {
    setObjectName(QString::fromLatin1(serverPanelNames::window));
    addressBox_ = new QGroupBox(this);
    addressBox_->setObjectName(QString::fromLatin1(serverPanelNames::addressBox));
    addressList_ = new QListWidget(addressBox_);
    addressList_->setObjectName(QString::fromLatin1(serverPanelNames::addressList));
    // Every address becomes a checkable item, unticked at first.
    for (const QString& address : addresses) {
        auto* item = new QListWidgetItem(address, addressList_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // The snapshot has one entry per row, as restoreSnapshot and applyChoices index it by row.
    confirmedChecks_ = checks();
    portLabel_ = new QLabel(addressBox_);
    portField_ = new QLineEdit(confirmedPort_, addressBox_);
    portField_->setObjectName(QString::fromLatin1(serverPanelNames::portField));
    noteLabel_ = new QLabel(addressBox_);
    noteLabel_->setObjectName(QString::fromLatin1(serverPanelNames::noteLabel));
    noteLabel_->setWordWrap(true);
    okButton_ = new QPushButton(addressBox_);
    okButton_->setObjectName(QString::fromLatin1(serverPanelNames::okButton));
    cancelButton_ = new QPushButton(addressBox_);
    cancelButton_->setObjectName(QString::fromLatin1(serverPanelNames::cancelButton));
    statusLabel_ = new QLabel(addressBox_);
    statusLabel_->setObjectName(QString::fromLatin1(serverPanelNames::statusLabel));
    statusLabel_->setFrameShape(QFrame::StyledPanel);

    auto* port = new QHBoxLayout;
    port->addWidget(portLabel_);
    port->addWidget(portField_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    auto* box = new QVBoxLayout(addressBox_);
    box->addWidget(addressList_, 1);
    box->addLayout(port);
    box->addWidget(noteLabel_);
    box->addLayout(buttons);
    box->addWidget(statusLabel_);
    (new QVBoxLayout(this))->addWidget(addressBox_);

    connect(okButton_, &QPushButton::clicked, this, &ServerPanel::applyChoices);
    connect(cancelButton_, &QPushButton::clicked, this, &ServerPanel::cancelChoices);
    connect(&server_, &PositionServer::statusChanged, this, &ServerPanel::showStatus);
    retranslateUi();
}

void ServerPanel::setItem(server::PositionItem* item) {
    server_.setItem(item);
}

// ---------------------------------------------------------------------------------
// Settings

void ServerPanel::loadSettings(const data::Configuration& config) {
    for (int row = 0; row < addressList_->count(); ++row) {
        QListWidgetItem* item = addressList_->item(row);
        const std::string address = latin1Bytes(item->text());
        // A row is ticked when its text is found in ipChecked; stored addresses not in the list
        // are ignored, and storeSettings writes only listed ones back.
        const bool ticked =
            std::find(config.ipChecked.begin(), config.ipChecked.end(), address) != config.ipChecked.end();
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
    // Loading sets a new snapshot but starts nothing; startFromConfiguration does that.
    confirmedChecks_ = checks();
    confirmedPort_ = latin1Text(config.tcpPort);
    portField_->setText(confirmedPort_);
}

void ServerPanel::storeSettings(data::Configuration& config) const {
    config.ipChecked.clear();
    for (const QString& address : checkedAddresses())
        config.ipChecked.push_back(latin1Bytes(address));
    // The port is taken from the field as it stands, whether or not OK confirmed it.
    config.tcpPort = latin1Bytes(portField_->text());
}

void ServerPanel::startFromConfiguration() {
    // The server starts only with at least one address ticked and a non-empty port.
    if (!checkedAddresses().isEmpty() && !portField_->text().isEmpty()) startServer();
}

void ServerPanel::stopServer() {
    // When the server is not running, nothing happens and the status is not redrawn.
    if (!server_.state().running) return;
    server_.stop();
    showStatus();
}

QStringList ServerPanel::checkedAddresses() const {
    QStringList addresses;
    for (int row = 0; row < addressList_->count(); ++row)
        if (addressList_->item(row)->checkState() == Qt::Checked)
            addresses.append(addressList_->item(row)->text());
    return addresses;
}

std::vector<bool> ServerPanel::checks() const {
    std::vector<bool> states;
    for (int row = 0; row < addressList_->count(); ++row)
        states.push_back(addressList_->item(row)->checkState() == Qt::Checked);
    return states;
}

void ServerPanel::restoreSnapshot() {
    for (int row = 0; row < addressList_->count(); ++row)
        addressList_->item(row)->setCheckState(
            confirmedChecks_[static_cast<std::size_t>(row)] ? Qt::Checked : Qt::Unchecked);
    portField_->setText(confirmedPort_);
}

// ---------------------------------------------------------------------------------
// The panel's buttons, and starting the server

void ServerPanel::showPanel() {
    show();
    raise();
    activateWindow();
}

// A newly ticked or unticked address, or a new port, starts the server again on what is
// ticked, as does OK on ticked addresses while it is not running; nothing ticked any more
// stops it.
void ServerPanel::applyChoices() {
    hide();
    const std::vector<bool> now = checks();
    // Example: snapshot {on, off, off}, now {on, on, off}, same port: ticked is 2 and changes is
    // 1, so the server starts again on both addresses. Now {off, off, off}: ticked is 0 and
    // stopServer runs.
    const auto ticked = std::count(now.begin(), now.end(), true);
    long changes = 0;
    for (std::size_t row = 0; row < now.size(); ++row)
        if (now[row] != confirmedChecks_[row]) ++changes;
    // The snapshot is updated before starting, so a failed start still counts these choices as
    // confirmed.
    confirmedChecks_ = now;
    const bool portChanged = portField_->text() != confirmedPort_;
    if (portChanged) confirmedPort_ = portField_->text();
    if ((ticked > 0 && (changes > 0 || !server_.state().running)) || portChanged) startServer();
    if (ticked == 0) stopServer();
}

void ServerPanel::cancelChoices() {
    restoreSnapshot();
    hide();
}

void ServerPanel::startServer() {
    server::ServerSettings settings;
    settings.boundAddresses = checkedAddresses();
    settings.port = portField_->text();
    // NoAddress brings a warning and Failed an error with the server's own message; in every
    // outcome the status label is redrawn.
    switch (server_.start(settings)) {
    case server::StartOutcome::NoAddress:
        showMessage(this, MessageKind::Warning, PositionServer::noAddressMessage());
        break;
    case server::StartOutcome::Failed:
        showMessage(this, MessageKind::Error, server_.startFailureMessage());
        break;
    case server::StartOutcome::Started:
        break;
    }
    showStatus();
}

// ---------------------------------------------------------------------------------
// Publishing

void ServerPanel::publishSatellite(const QString& name, const QString& line, bool inView) {
    // A change of satellite name resets the server's satellite line before the new one goes out;
    // the first publish after start or after explorerClosed does not reset.
    if (!lastSatellite_.isEmpty() && name != lastSatellite_) server_.resetSatelliteLine();
    lastSatellite_ = name;
    server_.publishLine(line, server::Body::Satellite, inView);
}

void ServerPanel::explorerClosed() {
    // Clearing lastSatellite_ keeps the next publish from resetting the line a second time.
    server_.resetSatelliteLine();
    lastSatellite_.clear();
}

void ServerPanel::publishMoon(const server::MoonLineFields& fields) {
    // The Moon's line is built from its fields, and fields.up tells the server whether the Moon is
    // in view.
    server_.publishLine(QString::fromLatin1(server::moonLine(fields)), server::Body::Moon, fields.up);
}

// ---------------------------------------------------------------------------------
// Texts

// The state, and a second line when an address other than loopback is bound: the server
// asks for no login, so anyone on that network can read the position.
void ServerPanel::showStatus() {
    QString text = PositionServer::statusText(server_.status());
    const QStringList exposed = server::exposedAddresses(server_.boundAddresses());
    if (!exposed.isEmpty()) text += QLatin1Char('\n') + PositionServer::exposureNotice(exposed);
    statusLabel_->setText(text);
}

void ServerPanel::changeEvent(QEvent* event) {
    // A language change re-applies every text.
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QWidget::changeEvent(event);
}

// Closing the panel by its title bar is a Cancel.
void ServerPanel::closeEvent(QCloseEvent* event) {
    restoreSnapshot();
    QWidget::closeEvent(event);
}

void ServerPanel::retranslateUi() {
    setWindowTitle(tr("TCPIP Server"));
    addressBox_->setTitle(tr("TCPIP Server"));
    portLabel_->setText(tr("Port"));
    noteLabel_->setText(tr("Please check IP(s) to start server or uncheck IP(s) to stop server"));
    okButton_->setText(tr("OK"));
    cancelButton_->setText(tr("Cancel"));
    // Ends with showStatus so the status and exposure lines are rebuilt in the new language as
    // well.
    showStatus();
}

} // namespace orv::ui

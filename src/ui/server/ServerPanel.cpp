#include "ui/server/ServerPanel.h"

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
    setObjectName(QStringLiteral("PanelServer"));
    GroupBoxServer = new QGroupBox(this);
    GroupBoxServer->setObjectName(QStringLiteral("GroupBoxServer"));
    lbIPs = new QListWidget(GroupBoxServer);
    lbIPs->setObjectName(QStringLiteral("lbIPs"));
    for (const QString& address : addresses) {
        auto* item = new QListWidgetItem(address, lbIPs);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    confirmedChecks_ = checks();
    LabelPort = new QLabel(GroupBoxServer);
    edtPort = new QLineEdit(confirmedPort_, GroupBoxServer);
    edtPort->setObjectName(QStringLiteral("edtPort"));
    LabelServerNote = new QLabel(GroupBoxServer);
    LabelServerNote->setObjectName(QStringLiteral("LabelServerNote"));
    LabelServerNote->setWordWrap(true);
    BitBtnServerOK = new QPushButton(GroupBoxServer);
    BitBtnServerOK->setObjectName(QStringLiteral("BitBtnServerOK"));
    BitBtnAnnulerServer = new QPushButton(GroupBoxServer);
    BitBtnAnnulerServer->setObjectName(QStringLiteral("BitBtnAnnulerServer"));
    LabelServerStatus = new QLabel(GroupBoxServer);
    LabelServerStatus->setObjectName(QStringLiteral("LabelServerStatus"));
    LabelServerStatus->setFrameShape(QFrame::StyledPanel);

    auto* port = new QHBoxLayout;
    port->addWidget(LabelPort);
    port->addWidget(edtPort, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtnServerOK);
    buttons->addWidget(BitBtnAnnulerServer);
    auto* box = new QVBoxLayout(GroupBoxServer);
    box->addWidget(lbIPs, 1);
    box->addLayout(port);
    box->addWidget(LabelServerNote);
    box->addLayout(buttons);
    box->addWidget(LabelServerStatus);
    (new QVBoxLayout(this))->addWidget(GroupBoxServer);

    connect(BitBtnServerOK, &QPushButton::clicked, this, &ServerPanel::BitBtnServerOKClick);
    connect(BitBtnAnnulerServer, &QPushButton::clicked, this, &ServerPanel::BitBtnAnnulerServerClick);
    connect(&server_, &PositionServer::statusChanged, this, &ServerPanel::showStatus);
    retranslateUi();
}

void ServerPanel::setItem(server::PositionItem* item) {
    server_.setItem(item);
}

// ---------------------------------------------------------------------------------
// Settings

void ServerPanel::loadSettings(const data::Configuration& config) {
    for (int row = 0; row < lbIPs->count(); ++row) {
        QListWidgetItem* item = lbIPs->item(row);
        const std::string address = latin1Bytes(item->text());
        const bool ticked =
            std::find(config.ipChecked.begin(), config.ipChecked.end(), address) != config.ipChecked.end();
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
    confirmedChecks_ = checks();
    confirmedPort_ = latin1Text(config.tcpPort);
    edtPort->setText(confirmedPort_);
}

void ServerPanel::storeSettings(data::Configuration& config) const {
    config.ipChecked.clear();
    for (const QString& address : checkedAddresses())
        config.ipChecked.push_back(latin1Bytes(address));
    config.tcpPort = latin1Bytes(edtPort->text());
}

void ServerPanel::startFromConfiguration() {
    if (!checkedAddresses().isEmpty() && !edtPort->text().isEmpty()) Start();
}

void ServerPanel::stopServer() {
    if (server_.state().running) Stop();
}

QStringList ServerPanel::checkedAddresses() const {
    QStringList addresses;
    for (int row = 0; row < lbIPs->count(); ++row)
        if (lbIPs->item(row)->checkState() == Qt::Checked) addresses.append(lbIPs->item(row)->text());
    return addresses;
}

std::vector<bool> ServerPanel::checks() const {
    std::vector<bool> states;
    for (int row = 0; row < lbIPs->count(); ++row)
        states.push_back(lbIPs->item(row)->checkState() == Qt::Checked);
    return states;
}

void ServerPanel::restoreSnapshot() {
    for (int row = 0; row < lbIPs->count(); ++row)
        lbIPs->item(row)->setCheckState(confirmedChecks_[static_cast<std::size_t>(row)] ? Qt::Checked
                                                                                        : Qt::Unchecked);
    edtPort->setText(confirmedPort_);
}

// ---------------------------------------------------------------------------------
// The panel's buttons, and the Start and Stop actions

void ServerPanel::showPanel() {
    show();
    raise();
    activateWindow();
}

// A newly ticked or unticked address, or a new port, starts the server again on what is
// ticked, as does OK on ticked addresses while it is not running; nothing ticked any more
// stops it.
void ServerPanel::BitBtnServerOKClick() {
    hide();
    const std::vector<bool> now = checks();
    const auto ticked = std::count(now.begin(), now.end(), true);
    long changes = 0;
    for (std::size_t row = 0; row < now.size(); ++row)
        if (now[row] != confirmedChecks_[row]) ++changes;
    confirmedChecks_ = now;
    const bool portChanged = edtPort->text() != confirmedPort_;
    if (portChanged) confirmedPort_ = edtPort->text();
    if ((ticked > 0 && (changes > 0 || !server_.state().running)) || portChanged) Start();
    if (server_.state().running && ticked == 0) Stop();
}

void ServerPanel::BitBtnAnnulerServerClick() {
    restoreSnapshot();
    hide();
}

void ServerPanel::Start() {
    server::ServerSettings settings;
    settings.boundAddresses = checkedAddresses();
    settings.port = edtPort->text();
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

void ServerPanel::Stop() {
    server_.stop();
    showStatus();
}

// ---------------------------------------------------------------------------------
// Publishing

void ServerPanel::publishSatellite(const QString& name, const QString& line, bool inView) {
    if (!lastSatellite_.isEmpty() && name != lastSatellite_) server_.resetSatelliteLine();
    lastSatellite_ = name;
    server_.publishLine(line, server::Body::Satellite, inView);
}

void ServerPanel::explorerClosed() {
    server_.resetSatelliteLine();
    lastSatellite_.clear();
}

void ServerPanel::publishMoon(const server::MoonLineFields& fields) {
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
    LabelServerStatus->setText(text);
}

void ServerPanel::changeEvent(QEvent* event) {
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
    GroupBoxServer->setTitle(tr("TCPIP Server"));
    LabelPort->setText(tr("Port"));
    LabelServerNote->setText(tr("Please check IP(s) to start server or uncheck IP(s) to stop server"));
    BitBtnServerOK->setText(tr("OK"));
    BitBtnAnnulerServer->setText(tr("Cancel"));
    showStatus();
}

} // namespace orv::ui

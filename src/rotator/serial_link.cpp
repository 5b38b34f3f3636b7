#include "serial_link.h"

#include <QSerialPortInfo>

#include <algorithm>

namespace orv::rotator {

namespace {
// Long enough for the longest command at 110 baud; a stuck port must not freeze the window.
constexpr int writeTimeoutMs = 2000;
} // namespace

std::string serialDevicePath(const std::string& name) {
    if (name.empty() || name.find('\0') != std::string::npos) return {};
    if (name.front() == '/') return name;
    if (name.find('/') != std::string::npos) return {};
    return "/dev/" + name;
}

void QtSerialLink::setBaudRate(int baud) {
    baud_ = baud;
    if (port_.isOpen()) port_.setBaudRate(baud_);
}

bool QtSerialLink::open() {
    if (port_.isOpen()) return true;
    const std::string device = serialDevicePath(name_);
    if (device.empty()) return false;
    port_.setPortName(QString::fromStdString(device));
    port_.setBaudRate(baud_);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!port_.open(QIODevice::WriteOnly)) return false;
    // Opening a tty raises both lines; the controllers expect them low. A virtual port
    // has no modem lines, which is not an error here.
    port_.setDataTerminalReady(false);
    port_.setRequestToSend(false);
    port_.clear();
    port_.clearError();
    return true;
}

void QtSerialLink::write(const std::string& bytes) {
    if (!port_.isOpen()) return;
    port_.write(bytes.data(), static_cast<qint64>(bytes.size()));
    port_.flush();
    if (port_.bytesToWrite() > 0) port_.waitForBytesWritten(writeTimeoutMs);
}

void QtSerialLink::close() {
    if (port_.isOpen()) port_.close();
}

std::vector<std::string> listSerialPorts() {
    std::vector<std::string> names;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        names.push_back(info.portName().toStdString());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace orv::rotator

#pragma once
// A rotator's serial port on QSerialPort: 8N1, no flow control, DTR and RTS low,
// write only.

#include "links.h"

#include <QSerialPort>

#include <string>
#include <vector>

namespace orv::rotator {

class QtSerialLink final : public SerialLink {
public:
    void setPortName(const std::string& name) override { name_ = name; }
    void setBaudRate(int baud) override;
    bool open() override;
    bool isOpen() const override { return port_.isOpen(); }
    void write(const std::string& bytes) override;
    void close() override;

private:
    QSerialPort port_;
    std::string name_;
    int baud_ = 9600;
};

// The device a port name designates: a system name ("ttyUSB0") or an absolute path
// (a by-id link, a virtual port). Empty for anything else, such as a relative path.
std::string serialDevicePath(const std::string& name);

// The serial ports of this computer by their system names, sorted as text.
std::vector<std::string> listSerialPorts();

} // namespace orv::rotator

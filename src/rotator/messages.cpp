#include "messages.h"

namespace orv::rotator {

Severity Message::severity() const {
    return id == MessageId::ParallelAccessMissing ? Severity::Error : Severity::Warning;
}

std::string englishText(const Message& message) {
    switch (message.id) {
    case MessageId::PortError:
        return message.detail + text::portErrorSuffix;
    case MessageId::MovenowMissing:
        return text::movenowMissing;
    case MessageId::MovenowStartError:
        return text::movenowStartError + message.detail;
    case MessageId::InvalidLptAddress:
        return std::string(text::invalidLptAddress) + text::detectedLptPorts + message.detail;
    case MessageId::ParallelAccessMissing:
        return text::parallelAccessMissing;
    }
    return {};
}

std::string detectedPortList(const DetectedParallelPorts& ports) {
    std::string list;
    for (const auto& port : ports)
        if (!port.name.empty()) list += port.name + " : " + addressText(port.address) + " / ";
    return list.empty() ? text::noLptPort : list;
}

} // namespace orv::rotator

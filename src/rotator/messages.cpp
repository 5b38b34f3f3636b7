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
    case MessageId::NetworkUnreachable:
    case MessageId::NetworkLost:
    case MessageId::NetworkNoAnswer:
    case MessageId::NetworkEndlessAnswer: {
        std::string english = fixedText(message.id);
        english.replace(english.find("%1"), 2, message.detail);
        return english;
    }
    }
    return {};
}

const char* fixedText(MessageId id) {
    switch (id) {
    case MessageId::PortError:
        return text::portErrorSuffix;
    case MessageId::MovenowMissing:
        return text::movenowMissing;
    case MessageId::MovenowStartError:
        return text::movenowStartError;
    case MessageId::InvalidLptAddress:
        return text::invalidLptAddress;
    case MessageId::ParallelAccessMissing:
        return text::parallelAccessMissing;
    case MessageId::NetworkUnreachable:
        return text::networkUnreachable;
    case MessageId::NetworkLost:
        return text::networkLost;
    case MessageId::NetworkNoAnswer:
        return text::networkNoAnswer;
    case MessageId::NetworkEndlessAnswer:
        return text::networkEndlessAnswer;
    }
    return "";
}

std::string detectedPortList(const DetectedParallelPorts& ports) {
    std::string list;
    for (const auto& port : ports)
        if (!port.name.empty()) list += port.name + " : " + addressText(port.address) + " / ";
    return list.empty() ? text::noLptPort : list;
}

} // namespace orv::rotator

#pragma once
// The rotator daemon's link on a Hamlib connection: each line's "RPRT n" answer and
// each failure go to the framework.

#include "hamlib_connection.h"
#include "links.h"

namespace orv::rotator {

class RotctldLink final : public NetworkLink {
public:
    explicit RotctldLink(int connectTimeoutMs = 5000, int answerTimeoutMs = 5000);
    void setListener(Listener* listener) override { listener_ = listener; }
    void open(const std::string& host, int port) override;
    bool isOpen() const override { return connection_.isOpen(); }
    void write(const std::string& line) override;
    void close() override { connection_.close(); }

private:
    HamlibConnection connection_;
    Listener* listener_ = nullptr;
};

} // namespace orv::rotator

// The Hamlib link's memory against a peer on 127.0.0.1 that streams lines and never
// ends its answer with "RPRT", side by side with the same command answered at once. The
// resident size is sampled while the link waits; the run ends with the link's failure, or
// after the answer's time-out.

#include "../tests/rotator/hamlib_daemon.h"
#include "rotator/hamlib_connection.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>

namespace {

using orv::rotator::HamlibConnection;
using orv::rotator::NetworkFailure;

// The resident size of this process in kB (VmRSS of /proc/self/status).
long residentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// A peer that answers each command line with "RPRT 0".
class PromptDaemon {
public:
    PromptDaemon() {
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    while (socket->canReadLine()) {
                        socket->readLine();
                        socket->write("RPRT 0\n");
                    }
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        server_.listen(QHostAddress::LocalHost, 0);
    }
    int port() const { return server_.serverPort(); }

private:
    QTcpServer server_;
};

constexpr int answerTimeoutMs = 5000;

// One "P" command; the growth of the resident size until the answer or the failure.
template <class Peer> void measure(benchmark::State& state, Peer& peer) {
    long growthKb = 0;
    for (auto _ : state) {
        HamlibConnection connection(2000, answerTimeoutMs);
        std::optional<NetworkFailure> failure;
        bool answered = false;
        connection.onFailure = [&](NetworkFailure f) { failure = f; };
        const long before = residentKb();
        long peak = before;
        connection.open("127.0.0.1", peer.port());
        connection.send("P 10.0 20.0", [&](const HamlibConnection::Answer&) { answered = true; });
        QElapsedTimer waited;
        waited.start();
        while (!answered && !failure && waited.elapsed() < answerTimeoutMs + 1000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            peak = std::max(peak, residentKb());
        }
        growthKb = std::max(growthKb, peak - before);
        connection.abort();
    }
    state.counters["rss_growth_kB"] = benchmark::Counter(static_cast<double>(growthKb));
}

void BM_AnsweringDaemon(benchmark::State& state) {
    PromptDaemon peer;
    measure(state, peer);
}
BENCHMARK(BM_AnsweringDaemon)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_StreamingDaemon(benchmark::State& state) {
    orv::test::StreamingDaemon peer;
    if (!peer.start()) {
        state.SkipWithError("no port for the peer");
        return;
    }
    measure(state, peer);
    state.counters["bytes_streamed"] = benchmark::Counter(static_cast<double>(peer.bytesSent()));
}
BENCHMARK(BM_StreamingDaemon)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The position server under load: ten clients on 127.0.0.1 for an hour of simulated
// seconds, the clock stepped one second at a time. Every client must receive every line
// in order; the run fails otherwise.

#include "engine/clock.h"
#include "server/position_lines.h"
#include "server/position_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace orv::server;

constexpr int clientCount = 10;
constexpr int simulatedSeconds = 3600;

class AlwaysExploring : public PositionServerHost {
public:
    bool explorerShown() const override { return true; }
    bool satelliteInView() const override { return true; }
    QStringList slotNames() const override { return QStringList(15, QString()); }
    void showSatellite(int) override {}
};

struct Client {
    QTcpSocket socket;
    QByteArray received;
};

// Processes events until the condition holds; false after ten seconds.
template <class Condition> bool processUntil(Condition condition) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > 10000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// The line of a second: the azimuth walks with the clock, so each line is distinct.
std::string lineAt(orv::DateTime now, long double start) {
    const long double seconds = (now.days - start) * 86400.0L;
    const long long whole = static_cast<long long>(seconds + 0.5L);
    return satelliteInViewLine("ISS", static_cast<long double>(whole % 3600) / 10.0L, 45.0L, 1234 + whole);
}

void BM_TenClientsOneHour(benchmark::State& state) {
    AlwaysExploring host;
    PositionServer server(host);
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    ServerSettings settings{{QStringLiteral("127.0.0.1")}, QString::number(probe.serverPort())};
    probe.close();
    if (server.start(settings) != StartOutcome::Started) {
        state.SkipWithError("the server did not start");
        return;
    }
    orv::Clock clock;
    long long linesDelivered = 0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<Client>> clients;
        for (int k = 0; k < clientCount; ++k) {
            auto client = std::make_unique<Client>();
            Client* raw = client.get();
            QObject::connect(&raw->socket, &QTcpSocket::readyRead,
                             [raw] { raw->received += raw->socket.readAll(); });
            raw->socket.connectToHost(QHostAddress::LocalHost, server.port());
            clients.push_back(std::move(client));
        }
        if (!processUntil([&] { return server.state().clientCount() == clientCount; })) {
            state.SkipWithError("the clients did not connect");
            return;
        }
        clock.set(orv::DateTime{46000.5L});
        const long double start = clock.now().days;
        QByteArray expected = PositionServer::greeting() + "\r\n";
        for (int second = 0; second < simulatedSeconds; ++second) {
            clock.advanceSeconds(1);
            const std::string line = lineAt(clock.now(), start);
            server.publishLine(QString::fromLatin1(line), Body::Satellite, true);
            expected += QByteArray::fromStdString(line) + "\r\n";
            QCoreApplication::processEvents();
        }
        const bool complete = processUntil([&] {
            for (const auto& client : clients)
                if (client->received.size() < expected.size()) return false;
            return true;
        });
        for (const auto& client : clients)
            if (!complete || client->received != expected) {
                state.SkipWithError("a client missed a line or got one out of order");
                return;
            }
        linesDelivered += static_cast<long long>(clientCount) * simulatedSeconds;
        clients.clear();
        processUntil([&] { return server.state().clientCount() == 0; });
    }
    state.counters["lines"] = benchmark::Counter(static_cast<double>(linesDelivered));
    state.counters["lines_per_s"] =
        benchmark::Counter(static_cast<double>(linesDelivered), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TenClientsOneHour)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The position server under load: ten clients on 127.0.0.1 for an hour of simulated
// seconds, the clock stepped one second at a time. Every client must receive every line
// in order; the run fails otherwise. And a flood of "SHOW" requests from one client: how
// long the event loop, and so the one-second cycle, is held up.

#include "engine/clock.h"
#include "server/position_lines.h"
#include "server/position_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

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
    int shownSlot() const override { return 0; }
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

// The window's work for a "SHOW": rebuilding the explorer with the listing of a
// geostationary satellite in view (2878 lines) takes about 20 ms.
constexpr int showCostMs = 20;

class CostlyShow : public PositionServerHost {
public:
    bool explorerShown() const override { return true; }
    bool satelliteInView() const override { return true; }
    QStringList slotNames() const override {
        return {QStringLiteral("AO-7"), QStringLiteral("FO-29"), QStringLiteral("ISS")};
    }
    int shownSlot() const override { return shown; }
    void showSatellite(int slot) override {
        QElapsedTimer busy;
        busy.start();
        while (busy.elapsed() < showCostMs) {
        }
        shown = slot;
        ++shows;
    }
    int shown = 0;
    int shows = 0;
};

// One client sends 10^4 "SHOW" lines (alternating two satellites, then a third) in
// one write; a 10 ms timer stands for the cycle's timer. The longest gap between its ticks,
// less its period, is the most any cycle tick was held up. With flood=0 nothing is sent:
// the same loop's own gaps, for comparison.
void BM_ShowFloodDelaysTheCycle(benchmark::State& state) {
    const bool flood = state.range(0) != 0;
    CostlyShow host;
    PositionServer server(host);
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    ServerSettings settings{{QStringLiteral("127.0.0.1")}, QString::number(probe.serverPort())};
    probe.close();
    if (server.start(settings) != StartOutcome::Started) {
        state.SkipWithError("the server did not start");
        return;
    }
    constexpr int lines = 10000;
    constexpr int periodMs = 10;
    qint64 worstMs = 0;
    int shows = 0;
    for (auto _ : state) {
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, server.port());
        if (!processUntil([&] { return server.state().clientCount() == 1; })) {
            state.SkipWithError("the client did not connect");
            return;
        }
        host.shown = 0;
        host.shows = 0;
        QElapsedTimer sinceTick;
        sinceTick.start();
        qint64 longestGap = 0;
        QTimer cycle;
        QObject::connect(&cycle, &QTimer::timeout,
                         [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
        cycle.start(periodMs);
        QByteArray requests;
        for (int k = 0; k < lines; ++k)
            requests += k == lines - 1 ? "SHOW \"ISS\"\r\n"
                        : k % 2        ? "SHOW \"AO-7\"\r\n"
                                       : "SHOW \"FO-29\"\r\n";
        if (flood) client.write(requests);
        QElapsedTimer run;
        run.start();
        // The last request (ISS, slot 3) is shown, then a second more of cycle ticks.
        processUntil([&] { return !flood || host.shown == 3; });
        processUntil([&] { return run.elapsed() > 1000; });
        worstMs = std::max(worstMs, longestGap - periodMs);
        shows = host.shows;
        client.abort();
        processUntil([&] { return server.state().clientCount() == 0; });
    }
    state.counters["longest_cycle_delay_ms"] = benchmark::Counter(static_cast<double>(worstMs));
    state.counters["shows_run"] = benchmark::Counter(static_cast<double>(shows));
}
BENCHMARK(BM_ShowFloodDelaysTheCycle)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

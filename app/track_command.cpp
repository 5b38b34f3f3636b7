/*
 * Runs the --track command, which follows the satellites' passes live: it points a rotator through
 * a rotctld daemon and, with --rigctld, tunes a radio for Doppler. trackArguments turns the
 * options into TrackOptions. A TrackSession, backed by Impl, must then be loaded once, called with
 * second once a second, and given finish at the end. When no pass is being followed, second picks
 * the earliest pass among the slots and sends the antenna to its AOS point. It then follows the
 * satellite from AOS to LOS, printing timestamped NEXT, AOS, LOS and END lines. runTrack drives
 * all this with a Qt timer and event loop until an external quit calls finish.
 */
#include "track_command.h"
#include "command_arguments.h"
#include "external_quit.h"

#include "predict_command.h"

#include "data/doppler.h"
#include "data/field_rules.h"
#include "data/pass_table_slot.h"
#include "data/satellite_panel.h"
#include "data/text_file.h"
#include "engine/element_file.h"
#include "engine/listing.h"
#include "engine/numeric.h"
#include "engine/pass.h"
#include "radio/rigctld_tuner.h"
#include "rotator/rotator_framework.h"
#include "rotator/system_links.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace orv {

namespace {

namespace rot = orv::rotator;
using R = rot::RotatorInterface;

// Longest wait for the last commands to leave at the end.
constexpr int finishTimeoutMs = 5000;

// "HOST:PORT": a plain host name or address and a port of 1 to 65535.
std::pair<std::string, int> endpointArgument(const std::string& option, const std::string& text) {
    const std::size_t colon = text.rfind(':');
    const std::string host = colon == std::string::npos ? std::string() : text.substr(0, colon);
    if (!data::isHostName(host))
        throw UsageError{option + ": \"" + text + "\" is not HOST:PORT, such as 127.0.0.1:4533"};
    const long double port = numberArgument(option, text.substr(colon + 1), 1, 65535);
    // numberArgument accepts fractions, so a port such as 4533.5 is refused here by comparing it
    // with its truncated value.
    if (port != static_cast<long double>(static_cast<int>(port)))
        throw UsageError{option + ": the port must be a whole number"};
    return {host, static_cast<int>(port)};
}

// "AZ,EL": whole degrees of the park position.
std::pair<int, int> parkArgument(const std::string& text) {
    // The first comma splits the two numbers. The azimuth may run to 450 and the elevation to 180,
    // and both are rounded, so "180.4,0.6" gives 180 and 1.
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos)
        throw UsageError{"--park-at: \"" + text + "\" is not AZ,EL, such as 180,0"};
    const long double az = numberArgument("--park-at", text.substr(0, comma), 0, 450);
    const long double el = numberArgument("--park-at", text.substr(comma + 1), 0, 180);
    return {static_cast<int>(roundToInt(az)), static_cast<int>(roundToInt(el))};
}

// Formats the instant as it is given, with seconds, in 19 characters. NEXT lines keep only the
// first 16.
std::string timeText(DateTime local) {
    int year, month, day, hour, minute, second;
    local.civil(year, month, day, hour, minute, second);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return text;
}

// Gives each radio event its error line. DialTaken is the one event the tuner callback in Impl
// does not treat as stopping the radio until the next pass.
std::string radioEventText(radio::RadioEvent event, const std::string& place) {
    switch (event) {
    case radio::RadioEvent::Unreachable:
        return "the radio (rigctld) at " + place + " cannot be reached; tuning stops for this pass";
    case radio::RadioEvent::Lost:
        return "the connection to the radio (rigctld) at " + place + " was lost; tuning stops for this pass";
    case radio::RadioEvent::NoAnswer:
        return "the radio (rigctld) at " + place + " does not answer; tuning stops for this pass";
    case radio::RadioEvent::EndlessAnswer:
        return "the radio (rigctld) at " + place +
               " sends an answer without end (no \"RPRT\" line); tuning stops for this pass";
    case radio::RadioEvent::DialTaken:
        return "the radio's dial was turned: tuning holds for this pass";
    }
    // Reached only for a value outside the listed events, which gives an empty message.
    return {};
}

} // namespace

TrackOptions trackArguments(const std::vector<std::string>& args) {
    TrackOptions options;
    std::optional<std::string> locator;
    // A repeated option overwrites the earlier one, except --satellite, which adds a slot each
    // time. The --step value, 0.1 to 5 degrees, is stored in tenths, so 1.5 gives 15.
    forEachOption(args, "--track", [&](const std::string& option, const auto& value) {
        if (option == "--elements")
            options.elementsPath = value();
        else if (option == "--station")
            locator = upperCased(value());
        else if (stationOption(option, value, options.station))
            return true;
        else if (option == "--satellite")
            options.satellites.push_back(value());
        else if (option == "--rotctld")
            std::tie(options.rotctldHost, options.rotctldPort) = endpointArgument(option, value());
        else if (option == "--rigctld") {
            // The host goes into an optional, and its presence later turns the tuner on.
            auto [host, port] = endpointArgument(option, value());
            options.rigctldHost = host;
            options.rigctldPort = port;
        } else if (option == "--radio-data")
            options.radioDataPath = value();
        else if (option == "--step")
            options.minStepTenths =
                static_cast<int>(roundToInt(numberArgument(option, value(), 0.1L, 5) * 10));
        else if (option == "--flip")
            options.flip = true;
        else if (option == "--park")
            options.park = true;
        else if (option == "--park-at") {
            // Giving a park position also turns parking on, so --park is not needed with it.
            std::tie(options.parkAzimuthDeg, options.parkElevationDeg) = parkArgument(value());
            options.park = true;
        } else if (option == "--model")
            options.model = orbitModelArgument(value());
        else if (option == "--verbose")
            options.verbose = true;
        else if (option == "--at")
            options.at = instantArgument(value());
        else if (option == "--max-age")
            options.maxAgeDays = maxAgeArgument(value());
        else
            return false;
        return true;
    });
    requireElementsAndSatellites(options.elementsPath, options.satellites);
    // Unlike --rigctld, the rotator daemon is required; an empty host means --rotctld was not
    // given.
    if (options.rotctldHost.empty()) throw UsageError{"--rotctld HOST:PORT is required"};
    if (!locator) throw UsageError{"--station LOCATOR is required"};
    // Tracking takes the station only from a locator, which is placed after all the options have
    // been read.
    placeAtLocator(options.station, "--station", *locator);
    return options;
}

// The rotator's events as lines: the commands with --verbose, the messages on err.
class TrackEvents final : public rot::RotatorEvents {
public:
    TrackEvents(const Clock& clock, std::ostream& out, std::ostream& err)
        : clock_(clock), out_(out), err_(err) {}
    void message(const rot::Message& m) override { err_ << "orvantis: " << rot::englishText(m) << "\n"; }
    void stepAlarm() override { err_ << "orvantis: the rotator would turn nearly round; tracking stops\n"; }
    void commandText(const std::string& text) override {
        out_ << timeText(clock_.now()) << " rotctld " << text << "\n";
        // Flushing after each line lets a program reading the output through a pipe see every
        // command as it is sent.
        out_.flush();
    }

private:
    const Clock& clock_;
    std::ostream& out_;
    std::ostream& err_;
};

// The system's links, with the rotator daemon's connection held here: the end waits for it.
class TrackLinks final : public rot::LinkSet {
public:
    rot::SerialLink& serial(R rotator) override { return system_.serial(rotator); }
    rot::ParallelPort& parallel() override { return system_.parallel(); }
    rot::ProgramStarter& programs() override { return system_.programs(); }
    // network hands out the rotctld member rather than a system link, which lets finish poll that
    // member's settled state.
    rot::NetworkLink& network() override { return rotctld; }
    rot::RotctldLink rotctld;

private:
    rot::SystemLinks system_;
};

// The rotator framework's waits return at once.
class NoPause final : public rot::Waiter {
public:
    void wait(int) override {}
};

class TrackSession::Impl {
public:
    // All the settings go to the Hamlib interface, which is then selected and given the parking
    // choice.
    Impl(const TrackOptions& options, const Clock& clock, std::ostream& out, std::ostream& err)
        : options_(options), clock_(clock), out_(out), err_(err), search_(clock), events_(clock, out, err),
          rotator_(links_, pause_, events_) {
        search_.station = options.station;
        search_.model = options.model;
        rot::RotatorConfig& hamlib = rotator_.settings[R::Hamlib];
        hamlib.host = options.rotctldHost;
        hamlib.tcpPort = options.rotctldPort;
        hamlib.minStep = options.minStepTenths;
        // --flip allows elevations up to 180 degrees instead of 90.
        hamlib.maxElevation = options.flip ? 180 : 90;
        // The park position is passed in as the interface's test azimuth and elevation.
        hamlib.testAzDeg = options.parkAzimuthDeg;
        hamlib.testElDeg = options.parkElevationDeg;
        rotator_.selectInterface(R::Hamlib, true);
        rotator_.setParking(R::Hamlib, options.park);
        rotator_.state.showCommands = options.verbose;
        if (options.rigctldHost) {
            tuner_.emplace();
            tuner_->setEndpoint(*options.rigctldHost, options.rigctldPort);
            const std::string place = *options.rigctldHost + ":" + std::to_string(options.rigctldPort);
            // The callback captures this. tuner_ is a member of the same Impl, so it cannot
            // outlive the object the callback points to.
            tuner_->onEvent = [this, place](radio::RadioEvent event) {
                err_ << "orvantis: " << radioEventText(event, place) << "\n";
                // As the line says: no more tries until the next pass.
                if (event != radio::RadioEvent::DialTaken) radioStopped_ = true;
            };
            // With --verbose, each rigctld command goes to the output with a timestamp, as the
            // rotctld commands do.
            if (options.verbose)
                tuner_->onCommand = [this](const std::string& line) { line_("rigctld " + line); };
        }
    }

    // Returns exitBadArguments on the first failure: an unreadable element or radio data file, a
    // satellite missing from the catalogue, or a slot that fillSlot cannot fill. Unlike in
    // --predict, every name, MOON included, must be in the catalogue.
    int load() {
        try {
            catalogue_ = elementsArgument(options_.elementsPath);
        } catch (const UsageError& error) {
            err_ << "orvantis: " << error.message << "\n";
            return exitBadArguments;
        }
        if (!options_.radioDataPath.empty()) {
            const auto lines = data::readTextLines(options_.radioDataPath);
            if (!lines) {
                err_ << "orvantis: \"" << options_.radioDataPath << "\" cannot be read\n";
                return exitBadArguments;
            }
            radioLines_ = *lines;
        }
        // slots_ is sized before searching because search indexes it by slot number.
        slots_.resize(options_.satellites.size());
        for (std::size_t k = 0; k < slots_.size(); ++k) {
            const std::string& name = options_.satellites[k];
            if (!satelliteListed(catalogue_, name)) {
                err_ << missingSatelliteMessage << "\n";
                return exitBadArguments;
            }
            if (!search(static_cast<int>(k + 1))) return exitBadArguments;
            // The element age is judged at the clock's local now, moved to UTC by the station's
            // offset.
            warnAboutOldElements(err_, search_.elements[k + 1],
                                 clock_.now().plusDays(-options_.station.utcOffsetHours / 24.0L),
                                 options_.maxAgeDays);
        }
        return exitOk;
    }

    void second() {
        // The clock shows local time. Dividing the offset by 24 turns hours into days, so an
        // offset of +2 h subtracts 1/12 of a day.
        const DateTime nowUtc = clock_.now().plusDays(-options_.station.utcOffsetHours / 24.0L);
        // With no pass being followed, one is chosen. choosePass may leave current_ at 0, for
        // example while it waits out its hour before searching again.
        if (current_ == 0) choosePass(nowUtc);
        if (current_ == 0) return;
        Slot& slot = slots_[static_cast<std::size_t>(current_ - 1)];
        // Visibility comes from the pass table's own state, so AOS and LOS here match what the
        // table shows.
        const bool visible =
            passTableRow(slot.name, slot.pass, nowUtc, search_.warningMinutes).state == PassState::InView;
        // Leaving view after being in view ends the pass, so the following second is free to
        // choose the next pass.
        if (!visible && inView_) {
            line_("LOS " + slot.name);
            endPass();
            return;
        }
        if (!visible) {
            // Before AOS the tuner still gets its second, with empty input.
            if (tuner_) tuner_->second({});
            return;
        }
        const LiveFix fix = search_.currentPosition(current_);
        if (!inView_) {
            inView_ = true;
            line_("AOS " + slot.name + " azimuth " + fixedDecimal(fix.azimuthDeg, 1) + " elevation " +
                  fixedDecimal(fix.elevationDeg, 1));
            // If choosePass already started tracking toward the AOS point, that tracking is kept.
            // A pass that was already up when chosen starts here, from the live azimuth.
            if (!rotator_.state.trackingOn) startTracking(slot, fix.azimuthDeg);
        }
        rotator_.followSatellite(fix.azimuthDeg, fix.elevationDeg);
        // Tuning happens only while the satellite is in view and the radio has not failed during
        // this pass.
        if (tuner_ && !radioStopped_) tuneRadio(slot);
    }

    void finish() {
        // The tuner stops first. Then the rotator parks with --park or, without it, is stopped
        // only if it was tracking.
        if (tuner_) tuner_->stop();
        if (options_.park)
            rotator_.parkAntennas();
        else if (rotator_.state.trackingOn)
            rotator_.stopSatelliteTracking();
        line_(options_.park ? "END rotator parked" : "END rotator stopped");
        QElapsedTimer waited;
        waited.start();
        // Commands to rotctld may still be leaving, so Qt events are processed in turns of up to
        // 50 ms until the link reports settled or 5000 ms have passed.
        while (!links_.rotctld.settled() && waited.elapsed() < finishTimeoutMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }

private:
    // One satellite's state: its latest pass and the radio info from the radio data file, plus,
    // for the pass being followed, its listing and one Doppler value per pass point.
    struct Slot {
        std::string name;
        PassInfo pass;
        data::SatRadioInfo radio;
        Listing listing;
        std::vector<long long> doppler;
    };

    // The slot's next pass from now, as the pass table searches it.
    bool search(int slotNumber) {
        Slot& slot = slots_[static_cast<std::size_t>(slotNumber - 1)];
        slot.name = options_.satellites[static_cast<std::size_t>(slotNumber - 1)];
        // Passing the radio data lines lets the slot pick up the satellite's radio info along with
        // its pass.
        auto filled = data::fillSlot(search_, slotNumber, catalogue_, radioLines_, slot.name);
        if (auto* failure = std::get_if<ExtractFailure>(&filled)) {
            err_ << failure->message << "\n";
            return false;
        }
        auto& result = std::get<data::FilledSlot>(filled);
        slot.pass = std::move(result.pass);
        slot.radio = std::move(result.radio);
        return true;
    }

    // The listing and Doppler curve of the pass followed; only that pass's points are computed.
    void prepareListing(Slot& slot) {
        // The listing is built with the modes taken from the satellite's radio info; tuneRadio
        // later reads the mode letters of its rows.
        slot.listing =
            buildListing(slot.pass, options_.station.utcOffsetHours, data::listingModesOf(slot.radio));
        slot.doppler.clear();
        for (const PassPoint& point : slot.pass.points())
            slot.doppler.push_back(point.dopplerInt);
    }

    // The pass that comes first (or is under way) among the satellites; the antenna goes
    // to its AOS point while it waits.
    void choosePass(DateTime nowUtc) {
        // Within the hour after a fruitless search, nothing is searched again.
        if (retryAfterUtc_ && nowUtc.days < retryAfterUtc_->days) return;
        int best = 0;
        for (int k = 1; k <= static_cast<int>(slots_.size()); ++k) {
            Slot& slot = slots_[static_cast<std::size_t>(k - 1)];
            // A slot is searched again when it has no pass, or when its LOS plus one minute is not
            // later than now. A pass ending at 10:00 is therefore replaced from 10:01 on.
            if (!slot.pass.hasPass() || slot.pass.losUtc.plusDays(1.0L / 1440).days <= nowUtc.days) search(k);
            if (!slot.pass.hasPass()) continue;
            // Only a strictly earlier AOS wins, so on a tie the lower slot number is kept. An AOS
            // already past, as for a pass under way, sorts first.
            if (best == 0 ||
                slot.pass.aosUtc.days < slots_[static_cast<std::size_t>(best - 1)].pass.aosUtc.days)
                best = k;
        }
        if (best == 0) {
            // No pass within the search horizon: look again in an hour.
            retryAfterUtc_ = nowUtc.plusDays(1.0L / 24);
            line_("no pass of the satellites within 48 hours");
            return;
        }
        // Finding a pass clears any retry wait.
        retryAfterUtc_.reset();
        current_ = best;
        Slot& slot = slots_[static_cast<std::size_t>(best - 1)];
        prepareListing(slot);
        const long double offset = options_.station.utcOffsetHours / 24.0L;
        // The times are shifted to local time by the station's offset, and substr(0, 16) drops the
        // seconds.
        line_("NEXT " + slot.name + " AOS " + timeText(slot.pass.aosUtc.plusDays(offset)).substr(0, 16) +
              " LOS " + timeText(slot.pass.losUtc.plusDays(offset)).substr(0, 16));
        const bool up =
            passTableRow(slot.name, slot.pass, nowUtc, search_.warningMinutes).state == PassState::InView;
        // When the pass is already up, tracking is left to second, which starts it from the live
        // azimuth.
        if (!up) startTracking(slot, std::nullopt);
    }

    void startTracking(const Slot& slot, std::optional<long double> liveAzimuthDeg) {
        // The pass's points, the live azimuth when the pass is under way, and the minutes into the
        // listing, which are set only when the listing has rows.
        rot::TrackedPass pass{slot.pass.points(), liveAzimuthDeg, std::nullopt};
        const Listing& listing = slot.listing;
        // The minutes into the listing are counted from the listing's first shown minute to the
        // clock's now.
        if (!listing.rows.empty())
            pass.minutesIntoListing =
                rot::minutesIntoListing(clock_.now().days, listing.shownMinuteOf(0, false).days,
                                        static_cast<int>(listing.rows.size()));
        rotator_.startSatelliteTracking(pass);
    }

    void tuneRadio(const Slot& slot) {
        const Listing& listing = slot.listing;
        // The listing line for this moment picks the mode letter; outside the listing the letter
        // is a space.
        const LiveLine at = liveListingLine(listing, clock_.now());
        const char letter = at.index >= 0 ? listing.rows[static_cast<std::size_t>(at.index)].modeLetter : ' ';
        const data::RadioMode* mode = data::activeMode(slot.radio, letter);
        radio::TuneInput input;
        // Tuning is on only when activeMode finds a mode for that letter. The Doppler is still
        // sent without a mode, and it is 0 for an empty listing. Otherwise it is interpolated from
        // the per-point values, timed from the listing's first shown minute.
        input.tuning = mode != nullptr;
        input.dopplerNow =
            listing.rows.empty()
                ? 0
                : data::interpolatedDoppler(clock_.now(), listing.shownMinuteOf(0, false), slot.doppler);
        if (mode) {
            input.downlinkMHz = mode->downlinkMHz;
            input.uplinkMHz = mode->uplinkMHz;
        }
        tuner_->second(input);
    }

    void endPass() {
        // Tracking stops and the flags are reset. Clearing radioStopped_ lets the radio be tried
        // again in the next pass, and setting current_ to 0 makes the next second choose a pass.
        rotator_.stopSatelliteTracking();
        if (tuner_) tuner_->stop();
        radioStopped_ = false;
        inView_ = false;
        current_ = 0;
    }

    void line_(const std::string& text) {
        out_ << timeText(clock_.now()) << " " << text << "\n";
        out_.flush();
    }

    TrackOptions options_;
    const Clock& clock_;
    std::ostream& out_;
    std::ostream& err_;
    Catalogue catalogue_;
    std::vector<std::string> radioLines_;
    PassSearch search_;
    std::vector<Slot> slots_;
    TrackLinks links_;
    NoPause pause_;
    TrackEvents events_;
    // Declared after links_, pause_ and events_, which it is built from. Members are built in
    // declaration order, so those three already exist when it takes them.
    rot::RotatorFramework rotator_;
    std::optional<radio::RigctldTuner> tuner_;
    bool radioStopped_ = false; // the radio failed in this pass: it is left alone until the next
    int current_ = 0;           // the slot followed, 1-based; 0 none
    bool inView_ = false;
    // Set after a search finds no pass; choosePass does nothing until this UTC instant.
    std::optional<DateTime> retryAfterUtc_;
};

TrackSession::TrackSession(const TrackOptions& options, const Clock& clock, std::ostream& out,
                           std::ostream& err)
    : impl_(std::make_unique<Impl>(options, clock, out, err)) {}
TrackSession::~TrackSession() = default;
int TrackSession::load() {
    return impl_->load();
}
void TrackSession::second() {
    impl_->second();
}
void TrackSession::finish() {
    impl_->finish();
}

int runTrack(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, Clock& clock) {
    TrackOptions options;
    try {
        options = trackArguments(args);
    } catch (const UsageError& error) {
        err << "orvantis: " << error.message << "\n";
        return exitBadArguments;
    }
    // QCoreApplication keeps references to argc and argv, so they are static to outlive it.
    static int argc = 1;
    static char name[] = "orvantis";
    static char* argv[] = {name, nullptr};
    std::optional<QCoreApplication> application;
    // An application is created only when none exists yet; one that is already running is used as
    // it is.
    if (!QCoreApplication::instance()) application.emplace(argc, argv);

    // With --at the clock starts there and runs in real time.
    QElapsedTimer running;
    running.start();
    // Without --at the clock is left alone. With it, the elapsed milliseconds divided by 86 400
    // 000 per day are added: after 90 000 ms that is about 0.00104 day, or 1.5 minutes.
    const auto setClock = [&] {
        if (options.at)
            clock.set(options.at->plusDays(static_cast<long double>(running.elapsed()) / 86400000.0L));
    };
    // The clock is set before the session is built and loaded, because load judges the element age
    // at the clock's now.
    setClock();
    TrackSession session(options, clock, out, err);
    // A failed load returns its status before any timer or event loop starts.
    if (const int loaded = session.load(); loaded != exitOk) return loaded;
    // The callback given to ExternalQuit runs finish, which parks or stops the rotator and waits
    // for the last commands to leave.
    ExternalQuit quit([&] {
        session.finish();
        return true;
    });
    QTimer cycle;
    // Each tick moves the --at clock on before running the second.
    QObject::connect(&cycle, &QTimer::timeout, [&] {
        setClock();
        session.second();
    });
    cycle.start(1000);
    // One second runs at once, so the first output does not wait for the first tick.
    session.second();
    // Blocks in Qt's event loop; the output is checked with finishOutput once the loop returns.
    QCoreApplication::exec();
    return finishOutput(out, err);
}

} // namespace orv

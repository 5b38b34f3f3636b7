/*
 * Runs the --predict command. It parses the options into PredictOptions, reads the element file
 * into a Catalogue, and fills one PassSearch slot per --satellite, in the order given, from a
 * clock frozen at the --at or current instant. Each slot then prints its pass-table row and, with
 * --listing, the minute-by-minute listing followed by the minutes shared with the DX station. A
 * --map picture of the first satellite is drawn through the MapRenderer the caller passes in.
 * finishOutput, which turns a failed write into exit status 1, is defined here and also ends the
 * --moon and --track commands.
 */
#include "predict_command.h"
#include "command_arguments.h"
#include "data/element_age.h"
#include "data/listing_file.h"
#include "data/pass_table_slot.h"

#include "moon_command.h"
#include "track_command.h"

#include "engine/covisibility.h"
#include "engine/dx_location.h"
#include "engine/element_file.h"
#include "engine/listing.h"
#include "engine/listing_text.h"
#include "engine/numeric.h"
#include "engine/pass.h"
#include "engine/pass_row_text.h"
#include "engine/station.h"

#include <algorithm>
#include <optional>
#include <ostream>

namespace orv {

namespace {

// Everything --predict accepts. The optionals record whether an option was given at all, so the
// station and the DX station can each be required from exactly one source. Longitudes are kept
// east-positive here and turned west-positive when a Station is placed.
struct PredictOptions {
    std::string elementsPath;
    Station station;
    std::optional<std::string> locator;
    std::optional<long double> latitude, longitudeEast;
    std::vector<std::string> satellites;
    std::optional<DateTime> at;
    bool listing = false;
    bool utc = false;
    std::optional<std::string> dxLocator;
    std::optional<long double> dxLatitude, dxLongitudeEast;
    long double dxAltitudeM = 0;
    std::optional<Station> dx;
    std::optional<std::string> mapPath;
    int zoomPercent = 100;
    bool centre180 = false;
    OrbitModel model = OrbitModel::BuiltIn;
    int maxAgeDays = data::defaultMaxElementAgeDays;
};

// The DX station, placed as the DX window places it from a locator or from coordinates.
std::optional<Station> dxArgument(const PredictOptions& options) {
    // Either coordinate alone counts. A lone --dx-latitude therefore reaches the "needs both"
    // error below, or the "not both" error when --dx is also given.
    const bool byCoordinates = options.dxLatitude || options.dxLongitudeEast;
    if (!options.dxLocator && !byCoordinates) return std::nullopt;
    if (options.dxLocator && byCoordinates)
        throw UsageError{"give either --dx or --dx-latitude and --dx-longitude, not both"};
    // The DX lines follow each listing, so without --listing there would be nothing for them to
    // follow.
    if (!options.listing) throw UsageError{"the DX station's listing needs --listing"};
    DxLocation dx;
    if (options.dxLocator) {
        // A throwaway Station is placed only so that a bad DX locator fails the same check as
        // --station, reported under --dx. placeDxAtLocator then does the actual placing.
        Station checked;
        placeAtLocator(checked, "--dx", *options.dxLocator);
        placeDxAtLocator(dx, *options.dxLocator, '.');
    } else if (options.dxLatitude && options.dxLongitudeEast) {
        // The east-positive value is negated, so --dx-longitude 10 gives -10.
        placeDxAt(dx, *options.dxLatitude, -*options.dxLongitudeEast, '.');
    } else {
        throw UsageError{"the DX station needs both --dx-latitude and --dx-longitude"};
    }
    // The altitude is kept as text, in the shortest decimal form of the number given.
    dx.dxAltitudeText = shortestDecimal(options.dxAltitudeM);
    return dxObserver(dx);
}

PredictOptions parseArguments(const std::vector<std::string>& args) {
    PredictOptions options;
    // A repeated option overwrites the earlier one, except --satellite, which adds a slot each
    // time. Options that the earlier branches do not match are offered to stationOption, which
    // writes into options.station when it takes one.
    forEachOption(args, "--predict", [&](const std::string& option, const auto& value) {
        if (option == "--elements")
            options.elementsPath = value();
        else if (option == "--station")
            options.locator = upperCased(value());
        else if (option == "--latitude")
            options.latitude = numberArgument(option, value(), -89.99L, 89.99L);
        else if (option == "--longitude")
            options.longitudeEast = numberArgument(option, value(), -180, 180);
        else if (stationOption(option, value, options.station))
            return true;
        else if (option == "--satellite")
            options.satellites.push_back(value());
        else if (option == "--at")
            options.at = instantArgument(value());
        else if (option == "--listing")
            options.listing = true;
        else if (option == "--utc")
            options.utc = true;
        else if (option == "--dx")
            options.dxLocator = upperCased(value());
        else if (option == "--dx-latitude")
            options.dxLatitude = numberArgument(option, value(), -89.99L, 89.99L);
        else if (option == "--dx-longitude")
            options.dxLongitudeEast = numberArgument(option, value(), -180, 180);
        else if (option == "--dx-altitude")
            options.dxAltitudeM = numberArgument(option, value(), 0, 8000);
        else if (option == "--map")
            options.mapPath = value();
        else if (option == "--zoom")
            options.zoomPercent = static_cast<int>(roundToInt(numberArgument(option, value(), 100, 200)));
        else if (option == "--centre") {
            // Only the exact texts "0" and "180" are accepted, so "180.0" is refused.
            const std::string& centre = value();
            if (centre != "0" && centre != "180")
                throw UsageError{"--centre: \"" + centre + "\" is neither 0 nor 180"};
            options.centre180 = centre == "180";
        } else if (option == "--model")
            options.model = orbitModelArgument(value());
        else if (option == "--max-age")
            options.maxAgeDays = maxAgeArgument(value());
        else
            return false;
        return true;
    });

    // These checks run after the loop, so the order of the options on the command line does not
    // affect them.
    requireElementsAndSatellites(options.elementsPath, options.satellites);
    if (options.mapPath && options.mapPath->empty()) throw UsageError{"--map needs a file name"};
    // A locator given together with either coordinate is refused, even when the other coordinate
    // is missing.
    if (options.locator && (options.latitude || options.longitudeEast))
        throw UsageError{"give either --station or --latitude and --longitude, not both"};

    if (options.locator) {
        placeAtLocator(options.station, "--station", *options.locator);
    } else if (options.latitude && options.longitudeEast) {
        options.station.latitudeDeg = *options.latitude;
        // Station keeps a west-positive longitude: --longitude 2.35 is stored as -2.35.
        options.station.longitudeWestDeg = -*options.longitudeEast;
    } else {
        // This is reached with only one of --latitude and --longitude, or with neither and no
        // --station.
        throw UsageError{"the station is required: --station LOCATOR, or --latitude and --longitude"};
    }
    // Done last, when --listing is known wherever it stood among the options.
    options.dx = dxArgument(options);
    return options;
}

// The DX window's listing of the pass, or its message when the DX cannot hear it.
void printCovisibility(std::ostream& out, const PassInfo& pass, const Station& dx, const ElementSet& elements,
                       const PredictOptions& options) {
    Covisibility covisibility;
    // begin decides whether the DX station and the station share any part of the pass. Lines are
    // asked for only after it reports Listed.
    if (covisibility.begin(pass, dx, elements, options.model) != Covisibility::Outcome::Listed) {
        out << dx_messages::notHeard << "\n";
        return;
    }
    out << covisibilityHeader(options.utc, HeaderStyle::File) << "\n";
    // The DX rows use the station's UTC offset, the same one as the listing they follow.
    for (const std::string& line : covisibility.lines(options.utc, options.station.utcOffsetHours))
        out << line << "\n";
}

} // namespace

int runPredict(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const Clock& clock,
               const MapRenderer& renderMap) {
    PredictOptions options;
    Catalogue catalogue;
    // Both parsing and reading the element file can throw UsageError, so either failure gives exit
    // status 2 before any output.
    try {
        options = parseArguments(args);
        catalogue = elementsArgument(options.elementsPath);
    } catch (const UsageError& error) {
        err << "orvantis: " << error.message << "\n";
        return exitBadArguments;
    }

    // All slots are searched from one frozen instant, so the time spent searching one satellite
    // does not shift the next one's delays. The same clock also dates the map and the age
    // warnings.
    Clock fixedClock;
    fixedClock.set(options.at ? *options.at : clock.now());
    PassSearch search(fixedClock);
    search.station = options.station;
    search.model = options.model;
    std::vector<PassInfo> passes;
    // k counts from 0 while slots are numbered from 1, hence k + 1 for fillSlot and
    // search.elements.
    for (std::size_t k = 0; k < options.satellites.size(); ++k) {
        // A set that failed its checks (a checksum) is not in the catalogue: it is missing,
        // as it is for the window. The Moon's elements are built in.
        const std::string& name = options.satellites[k];
        // MOON skips the catalogue check because its elements are built in. The first missing name
        // stops the run with exit status 2, before any row is printed.
        if (name != "MOON" && !satelliteListed(catalogue, name)) {
            err << missingSatelliteMessage << "\n";
            return exitBadArguments;
        }
        // The command reads no radio data file: no slot has an antenna attitude.
        auto filled = data::fillSlot(search, static_cast<int>(k + 1), catalogue, {}, name);
        // fillSlot returns either a filled slot or an ExtractFailure. The failure's message goes
        // to err and ends the run with exit status 2.
        if (auto* failure = std::get_if<ExtractFailure>(&filled)) {
            err << failure->message << "\n";
            return exitBadArguments;
        }
        passes.push_back(std::move(std::get<data::FilledSlot>(filled).pass));
        // The Moon has no element age to check. For the other satellites, the frozen local instant
        // is moved to UTC by the station's offset before the age is judged against --max-age.
        if (name != "MOON")
            warnAboutOldElements(err, search.elements[k + 1],
                                 fixedClock.now().plusDays(-options.station.utcOffsetHours / 24),
                                 options.maxAgeDays);
    }

    // Rows are printed only after every slot has been filled, so a failing satellite leaves no
    // partial table. k runs from 1 to match search.elements, and passes[k - 1] is that slot's
    // pass.
    for (std::size_t k = 1; k <= options.satellites.size(); ++k) {
        const PassInfo& pass = passes[k - 1];
        out << passRowText(pass.row) << "\n";
        // An SGP4 failure is reported but does not stop the run. The row has already been printed,
        // and the help text describes what it shows in place of the delay.
        if (pass.modelError != Sgp4Error::None)
            err << "orvantis: " << search.elements[k].name
                << ": SGP4 cannot place the satellite: " << sgp4ErrorMessage(pass.modelError) << "\n";
        // A slot without a pass gets no listing, even with --listing.
        if (!options.listing || !pass.hasPass()) continue;
        const Listing listing = buildListing(pass, options.station.utcOffsetHours, ListingModes{});
        for (const std::string& line :
             data::listingTextLines(listing, options.utc, listingHeader(options.utc, HeaderStyle::File)))
            out << line << "\n";
        if (options.dx) printCovisibility(out, pass, *options.dx, search.elements[k], options);
    }

    // The map is drawn after all the text is out, so a map failure leaves the rows written but
    // still exits with status 1.
    if (options.mapPath) {
        if (!renderMap) {
            err << "orvantis: this build has no windows and cannot draw --map\n";
            return exitFailure;
        }
        // search.elements[1] is the first satellite's set, and fixedClock.now() is the local --at
        // instant the map is drawn for.
        MapRequest request{*options.mapPath,   options.zoomPercent, options.centre180, options.station,
                           search.elements[1], fixedClock.now(),    options.model};
        std::string error;
        if (!renderMap(request, error)) {
            err << "orvantis: " << error << "\n";
            return exitFailure;
        }
    }
    return finishOutput(out, err);
}

int finishOutput(std::ostream& out, std::ostream& err) {
    // A full disk or a closed pipe must not pass for success.
    out.flush();
    // flush has already pushed the buffered text out, so a failed write shows in the stream state
    // tested here.
    if (out) return exitOk;
    // The message goes to err, whose own state is not checked.
    err << "orvantis: the output could not be written\n";
    return exitFailure;
}

std::string predictCommandUsage() {
    return "       orvantis --predict --elements FILE (--station LOCATOR | --latitude DEG --longitude DEG)\n"
           "                --satellite NAME [--satellite NAME ...] [options]\n";
}

std::string predictCommandHelp() {
    return "Headless prediction (for scripts and cron jobs; the output format is stable):\n"
           "  --elements FILE       element file: three-line TLE (name line, then the two element lines)\n"
           "                        or OMM in CSV, JSON, XML or KVN, read by its content\n"
           "  --station LOCATOR     the station's Maidenhead locator of 4, 6 or 8 characters, e.g.\n"
           "                        FN31 or JN18CU (either case); the centre of its square is taken\n"
           "  --latitude DEG        or the station's latitude, signed decimal degrees, north positive\n"
           "  --longitude DEG       and longitude, signed decimal degrees, east positive\n"
           "  --altitude M          station altitude in metres, 0 to 8000 (default 0)\n"
           "  --utc-offset HOURS    local time minus UTC, -12 to 12 (default 0)\n"
           "  --min-elevation DEG   minimum elevation of a pass, -5 to 20 (default 0)\n"
           "  --satellite NAME      a satellite as named in the file; one per slot, 1 to 15, in slot order\n"
           "  --at \"YYYY-MM-DD HH:MM\" the local start instant and the \"now\" of the delays (default now)\n"
           "  --listing             follow each row with the minute-by-minute listing of its pass\n"
           "  --utc                 show the listing in UTC instead of local time\n"
           "  --dx LOCATOR          with --listing: after each listing, the minutes of the pass during\n"
           "                        which a distant (DX) station at this locator sees the satellite too\n"
           "  --dx-latitude DEG     or the DX station's latitude, signed decimal degrees, north positive\n"
           "  --dx-longitude DEG    and longitude, signed decimal degrees, east positive\n"
           "  --dx-altitude M       DX station altitude in metres, 0 to 8000 (default 0)\n"
           "  --map FILE.png        also draw the world map as the map window shows it at the --at\n"
           "                        instant for the first satellite (the station, the Sun and the\n"
           "                        night, the satellite and its footprint when in view, its pass\n"
           "                        track and the point of its next pass otherwise) into a PNG file\n"
           "  --zoom PERCENT        the map's zoom, 100 to 200 (default 100: 600 x 300 pixels)\n"
           "  --centre 0|180        the map's centre longitude (default 0)\n"
           "  --model builtin|sgp4  the orbit model: the built-in one (default) or SGP4/SDP4, the\n"
           "                        model the element sets are fitted for, with the stations on the\n"
           "                        WGS-84 ellipsoid as every SGP4 tracker places them\n"
           "  --max-age DAYS        warn on the error output about each satellite whose elements are\n"
           "                        this many days old or more at the --at instant (default 14, 0 for\n"
           "                        no warning); the rows are printed all the same\n"
           "\n"
           "Each slot prints the pass-table row: the name (11 characters), \":\", the delay until\n"
           "the pass (HHhMM, 00h00 when visible now) and its duration (HHhMM); \"##h## 00h00\"\n"
           "means no pass within 48 hours. With SGP4, \"decayed\" or \"invalid\" in place of the\n"
           "delay means the model cannot place the satellite (the reason goes to the error output).\n"
           "The DX listing shows, minute by minute, date and time, then elevation, azimuth, range (km)\n"
           "and squint as the DX station sees the satellite; \"  This DX can't be heard during this\n"
           "pass!\" when the two stations never see it together during the pass.\n"
           "\n"
           "Exit status: 0 on success, 1 when the output or the map cannot be written, 2 on a bad\n"
           "argument, an element file that cannot be read or a satellite missing from it (a set\n"
           "that fails its checksum counts as missing).\n"
           "\n";
}

} // namespace orv

/*
 * Turns the --moon arguments into MoonOptions, checks them, and asks buildMoonListing for the
 * Moon's current or next visibility period at the station, then prints that listing as text. The
 * local "now", from --at or the clock, is shifted to UTC for the request, and the printed times
 * are shifted back to local unless --utc is given. A bad argument ends the run with
 * exitBadArguments before anything is printed. Otherwise the exit status comes from finishOutput,
 * so a failed write still shows in it.
 */
#include "moon_command.h"
#include "command_arguments.h"

#include "predict_command.h"

#include "engine/moon_listing.h"
#include "engine/numeric.h"

#include <cstdio>
#include <optional>
#include <ostream>

namespace orv {

namespace {

// Parsed --moon options. An empty locator means --station was not given and an empty dxLocator
// means no DX station. Both frequencies default to 1 GHz, and at, when set, is a local instant.
struct MoonOptions {
    std::string locator;
    std::string dxLocator;
    long double altitudeM = 0;
    long double utcOffsetHours = 0;
    long double minElevationDeg = 0;
    long double ownGHz = 1, dxGHz = 1;
    std::optional<DateTime> at;
    bool utc = false;
};

// A frequency in GHz: above 0, at most the settings panel's maximum.
long double frequencyArgument(const std::string& option, const std::string& text) {
    // The range check alone lets 0 through, so usableFrequency is asked as well, and its refusal
    // is reported as a frequency that is not above 0.
    const long double ghz = numberArgument(option, text, 0, EmeSettings::maxFrequencyGHz);
    if (!EmeSettings::usableFrequency(ghz)) throw UsageError{option + ": the frequency must be above 0"};
    return ghz;
}

std::string locatorArgument(const std::string& option, const std::string& text) {
    // Upper-casing first lets "jn18cu" pass and stores it as "JN18CU", the form the listing footer
    // prints for the DX station.
    const std::string locator = upperCased(text);
    // This is only a check: the site it returns is dropped, and runMoon builds the station again
    // with the altitude.
    if (!moonSiteFromLocator(locator))
        throw UsageError{option + ": \"" + text +
                         "\" is not a 4-, 6- or 8-character locator such as FN31, JN18CU or JN18CU47"};
    return locator;
}

MoonOptions parseArguments(const std::vector<std::string>& args) {
    MoonOptions options;
    // A repeated option overwrites the earlier value. Returning false hands an option not known
    // here back to forEachOption.
    forEachOption(args, "--moon", [&](const std::string& option, const auto& value) {
        if (option == "--station")
            options.locator = locatorArgument(option, value());
        else if (option == "--dx")
            options.dxLocator = locatorArgument(option, value());
        else if (option == "--altitude")
            options.altitudeM = numberArgument(option, value(), 0, 8000);
        else if (option == "--utc-offset")
            options.utcOffsetHours = numberArgument(option, value(), -12, 12);
        else if (option == "--min-elevation")
            options.minElevationDeg = numberArgument(option, value(), -5, 20);
        else if (option == "--own-ghz")
            options.ownGHz = frequencyArgument(option, value());
        else if (option == "--dx-ghz")
            options.dxGHz = frequencyArgument(option, value());
        else if (option == "--at")
            options.at = instantArgument(value());
        else if (option == "--utc")
            options.utc = true;
        else
            return false;
        return true;
    });
    // This is checked after the loop, so --station may stand anywhere among the options.
    if (options.locator.empty()) throw UsageError{"--station LOCATOR is required"};
    return options;
}

// Date and time as the listing's rows show them, with the time scale.
std::string instantText(DateTime utc, const MoonOptions& options) {
    // Rows show local time unless --utc is given: an offset of 2 hours adds 2/24 of a day, so
    // 12:00 UTC prints as 14:00 LOC.
    int year, month, day, hour, minute, second;
    utc.plusDays(options.utc ? 0 : options.utcOffsetHours / 24.0L)
        .civil(year, month, day, hour, minute, second);
    char text[40];
    // civil gives months 1 to 12, which become indexes 0 to 11 of monthAbbreviations.
    std::snprintf(text, sizeof text, "%2d %s %4d  %02d:%02d%s", day,
                  std::string(monthAbbreviations[static_cast<std::size_t>(month - 1)]).c_str(), year, hour,
                  minute, options.utc ? " UTC" : " LOC");
    return text;
}

} // namespace

int runMoon(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const Clock& clock) {
    // Declared outside the try so that the parsed options stay in scope for the rest of the run.
    MoonOptions options;
    try {
        options = parseArguments(args);
    } catch (const UsageError& error) {
        err << "orvantis: " << error.message << "\n";
        return exitBadArguments;
    }

    MoonListingRequest request;
    const DateTime nowLocal = options.at ? *options.at : clock.now();
    // The --at or clock instant is local: with --utc-offset 2, a local 14:00 becomes 12:00 UTC,
    // and a negative offset adds instead.
    request.nowUtc = nowLocal.plusDays(-options.utcOffsetHours / 24.0L);
    request.station = *moonSiteFromLocator(options.locator, options.altitudeM);
    request.minElevationDeg = options.minElevationDeg;
    request.settings.ownFrequencyGHz = options.ownGHz;
    request.settings.dxFrequencyGHz = options.dxGHz;
    request.settings.dxLocator = options.dxLocator;
    // With --utc the listing gets offset 0, which matches the UTC header chosen below.
    request.shownOffsetHours = options.utc ? 0 : options.utcOffsetHours;
    const MoonListing listing = buildMoonListing(request);

    const bool current = listing.period == MoonPeriod::Current;
    out << (current ? "CURRENT VISIBILITY PERIOD" : "NEXT VISIBILITY PERIOD") << "\n";
    // When there is no rise within 48 hours, only the period title and the warning are printed: no
    // set line, header, rows or footer.
    if (listing.riseMissing) {
        out << "Moonrise: ######\n  Warning: No moonrise in the next 48 hours!  \n";
        return finishOutput(out, err);
    }
    // In the current period the Moon is already up, so no rise time is shown.
    out << "Moonrise: " << (current ? std::string("Moon is visible") : instantText(*listing.riseUtc, options))
        << "\n";
    // A missing set still lets the header, the rows and the footer follow.
    if (listing.setMissing)
        out << "Moonset: ######\n  Warning: No moon set in the next 48 hours!  \n";
    else
        out << "Moonset: " << instantText(*listing.setUtc, options) << "\n";
    out << (options.utc ? " DATE &  UTC  TIME    EL     AZ   ALTIT   LAT  LONG  SELF-DOP*  DX-DOP*"
                        : " DATE & LOCAL TIME    EL     AZ   ALTIT   LAT  LONG  SELF-DOP*  DX-DOP*")
        << "\n";
    for (const std::string& row : listing.rows)
        out << row << "\n";
    // fixedDecimal with 3 places prints the default 1 GHz as "1.000", as the help text promises.
    out << "*SELF-DOPPLER @Ft=" << fixedDecimal(options.ownGHz, 3) << "GHz.\n"
        << "*DX-DOPPLER @Fx=" << fixedDecimal(options.dxGHz, 3)
        << "GHz  DX=" << (options.dxLocator.empty() ? std::string("None") : options.dxLocator) << "\n";
    return finishOutput(out, err);
}

std::string moonCommandUsage() {
    return "       orvantis --moon --station LOCATOR [options]\n";
}

std::string moonCommandHelp() {
    return "Headless Moon listing for EME (for schedulers and cron jobs; the output format is stable):\n"
           "  orvantis --moon --station LOCATOR [--utc-offset HOURS] [--at \"YYYY-MM-DD HH:MM\"]\n"
           "                  [--dx LOCATOR] [--utc] [--own-ghz GHZ] [--dx-ghz GHZ]\n"
           "  --station LOCATOR     the station's 4-, 6- or 8-character locator (the Moon is computed\n"
           "                        for the centre of its square)\n"
           "  --altitude M          station altitude in metres, 0 to 8000 (default 0)\n"
           "  --utc-offset HOURS    local time minus UTC, -12 to 12 (default 0)\n"
           "  --min-elevation DEG   the Moon counts as up from this elevation, -5 to 20 (default 0)\n"
           "  --at \"YYYY-MM-DD HH:MM\" the local \"now\" (default now)\n"
           "  --dx LOCATOR          a DX station: its Doppler as heard at the station\n"
           "  --own-ghz GHZ         the station's frequency for the echo Doppler, up to 12 (default 1.000)\n"
           "  --dx-ghz GHZ          the DX station's frequency, up to 12 (default 1.000)\n"
           "  --utc                 show times in UTC instead of local time\n"
           "It prints \"CURRENT VISIBILITY PERIOD\" (the Moon is up) or \"NEXT VISIBILITY PERIOD\", the\n"
           "Moonrise and Moonset lines (\"######\" with a warning when none comes within 48 hours),\n"
           "then one 70-column row a minute: date and time, elevation, azimuth, distance above the\n"
           "Earth's surface (km), sub-lunar latitude and longitude, the echo Doppler and the DX\n"
           "Doppler in Hz (\"N/A\" without a DX station or while the DX does not see the Moon).\n"
           "Exit status: 0 on success, 1 when the output cannot be written, 2 on a bad argument.\n"
           "\n";
}

} // namespace orv

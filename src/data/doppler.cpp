/*
 * Turns the per-minute Doppler samples of a pass into the shift at the current instant, and
 * derives from it the range rate and the receive and transmit corrections of the active radio
 * mode. interpolatedDoppler picks the three samples whose middle one is nearest the instant and
 * evaluates the parabola through them with quadratic. activeMode picks the mode that
 * dopplerCorrections and the label functions then read.
 */
#include "doppler.h"

#include "decimal_text.h"
#include "engine/numeric.h"

#include <cmath>

namespace orv::data {

namespace {

// The parabola through (1, a), (2, b), (3, c) at t.
long double quadratic(long double a, long double b, long double c, long double t) {
    // These are Lagrange coefficients, so the curve gives a at t=1, b at 2 and c at 3. For
    // example, a=0, b=1, c=4 gives A=1, B=-2, C=1, which is (t-1)²: 1 at t=2 and 4 at t=3.
    const long double A = a / 2 - b + c / 2;
    const long double B = -2.5L * a + 4 * b - 1.5L * c;
    const long double C = 3 * a - 3 * b + c;
    return A * t * t + B * t + C;
}

} // namespace

// A shift D at a 1e9 Hz carrier gives a velocity of -D·c/1e9. A D of +1000 gives -1e-6 times the
// speed of light, i.e. an approaching satellite.
long double rangeRateFromDoppler(long long dopplerNow) {
    // Negating the whole number first: no shift reads "0", never "-0".
    return static_cast<long double>(-dopplerNow) * constants::speedOfLightKmS / 1e9L;
}

long long interpolatedDoppler(DateTime nowLocal, DateTime aos, const std::vector<long long>& samples) {
    if (samples.empty()) return 0;
    // The routine runs during the pass only; an instant before it gives no shift.
    // Whole milliseconds, so that an instant on a minute boundary falls in its own minute
    // whatever the rounding of the day count.
    const long double x = std::round((nowLocal.days - aos.days) * 86400000.0L) / 60000.0L;
    // The negated test also rejects NaN, which is neither below nor at or above zero.
    if (!(x >= 0) || !std::isfinite(x)) return 0;
    const std::size_t M = samples.size();
    const auto p = [&samples](std::size_t i) { return static_cast<long double>(samples[i]); };
    // A single sample holds at any non-negative x, since the end-of-pass cut below applies only
    // from three samples up.
    if (M == 1) return samples[0];
    // This is the line through (1,p0) and (2,p1) at t=x+1, extrapolated past both ends. For
    // example, p0=100, p1=80, x=0.5 gives -20·1.5+200-80 = 90.
    if (M == 2) return roundToInt((p(1) - p(0)) * (x + 1) + 2 * p(0) - p(1));
    // From three samples up, x at or past M lies beyond the last sample minute and gives no shift.
    if (x >= static_cast<long double>(M)) return 0;
    const auto k = static_cast<std::size_t>(x);
    const long double f = x - static_cast<long double>(k);

    long double value = 0;
    // In the last minute, the parabola through the last three samples is extrapolated past sample
    // k, which sits at t=3. k is at least 2 here, so k-2 is valid.
    if (k == M - 1) {
        value = quadratic(p(k - 2), p(k - 1), p(k), f + 3);
    } else if (f < 0.5L) {
        value = k < 2 ? quadratic(p(0), p(1), p(2), f + 1 + static_cast<long double>(k))
                      : quadratic(p(k - 1), p(k), p(k + 1), f + 2);
    } else if (k == 0) {
        value = quadratic(p(0), p(1), p(2), f + 1);
    } else if (k < M - 2) {
        value = quadratic(p(k), p(k + 1), p(k + 2), f + 1);
    } else {
        value = quadratic(p(k - 1), p(k), p(k + 1), f + 2);
    }
    return roundToInt(value);
}

const RadioMode* activeMode(const SatRadioInfo& info, char referenceLetter) {
    // A blank reference letter falls back to the slot's last mode. The whole name string is
    // compared, so a lastMode longer than one letter can match only a mode with that same name.
    const std::string letter = referenceLetter != ' ' ? std::string(1, referenceLetter) : info.lastMode;
    if (letter.empty()) return nullptr;
    for (const auto& mode : info.modes)
        if (mode.name == letter) return &mode;
    return nullptr;
}

DopplerCorrections dopplerCorrections(long long dopplerNow, const RadioMode* mode) {
    // No mode, or a mode with both frequencies at 0, gives zero corrections.
    if (!mode || (mode->downlinkMHz == 0 && mode->uplinkMHz == 0)) return {};
    const long double d = static_cast<long double>(dopplerNow);
    // Samples are shifts at 1000 MHz, so they scale by MHz/1000. For example, D=2000 with fd=435
    // gives 870 Hz, and fu=145 gives -290 Hz.
    return {roundToInt(d * mode->downlinkMHz / 1000), roundToInt(-d * mode->uplinkMHz / 1000)};
}

std::string receiveLabel(const RadioMode* mode, char decimalSeparator) {
    // Without a mode, frequency 0 is shown with an empty ops text, and the space after "MHz" is
    // kept.
    return "F.RX=" + formatDecimal(mode ? mode->downlinkMHz : 0, decimalSeparator) + " MHz " +
           (mode ? mode->downOps : std::string());
}

std::string transmitLabel(const RadioMode* mode, char decimalSeparator) {
    return "F.TX=" + formatDecimal(mode ? mode->uplinkMHz : 0, decimalSeparator) + " MHz " +
           (mode ? mode->upOps : std::string());
}

std::string modeListItem(const RadioMode& mode) {
    return mode.comment.empty() ? mode.name : mode.name + " : " + mode.comment;
}

} // namespace orv::data

#include "moon.h"

#include "numeric.h"
#include "station.h"

#include <cmath>

namespace orv {

namespace {

constexpr long double deg = constants::pi / 180.0L;
constexpr long double flattening = 1.0L / 298.2572L;

long double rev(long double x) {
    long double r = std::fmod(x, 360.0L);
    if (r < 0) r += 360.0L;
    return r;
}
long double sind(long double x) {
    return std::sin(x * deg);
}
long double cosd(long double x) {
    return std::cos(x * deg);
}
long double atan2d(long double y, long double x) {
    return std::atan2(y, x) / deg;
}
long double wrapHours(long double h) {
    long double r = std::fmod(h, 24.0L);
    if (r < 0) r += 24.0L;
    return r;
}

// Kepler's equation by Newton iteration, in degrees, to 0.005 degree.
long double eccentricAnomaly(long double meanAnomalyDeg, long double e) {
    const long double m = meanAnomalyDeg;
    long double e0 = m + (180.0L / constants::pi) * e * sind(m) * (1.0L + e * cosd(m));
    long double e1 = e0;
    for (int n = 0; n < 50; ++n) {
        e1 = e0 - (e0 - (180.0L / constants::pi) * e * sind(e0) - m) / (1.0L - e * cosd(e0));
        if (!std::isfinite(e1)) return e0;
        if (std::fabs(e0 - e1) < 0.005L) break;
        e0 = e1;
    }
    return e1;
}

} // namespace

std::optional<MoonSite> moonSiteFromLocator(const std::string& locator, long double altitudeM) {
    const auto centre = locatorToCoordinates(locator);
    if (!centre) return std::nullopt;
    return moonSiteAt(centre->latitudeDeg, centre->eastLongitudeDeg, altitudeM);
}

MoonSite moonSiteAt(long double latitudeDeg, long double longitudeEastDeg, long double altitudeM) {
    MoonSite site;
    site.latitudeDeg = latitudeDeg;
    site.longitudeEastDeg = longitudeEastDeg;
    site.radiusKm = (std::cos(2.0L * site.latitudeDeg * deg) * flattening / 2.0L + 1.0L - flattening / 2.0L) *
                        constants::earthRadiusKm +
                    altitudeM / 1000.0L;
    return site;
}

long double moonEpochDays(DateTime utc) {
    static const DateTime epoch = DateTime::fromCivil(1999, 12, 31);
    return utc.days - epoch.days;
}

MoonElements moonElements(long double d) {
    return {
        rev(125.1228L - 0.0529538083L * d), 5.1454L, rev(318.0634L + 0.1643573223L * d), 60.2666L, 0.0549L,
        rev(115.3654L + 13.0649929509L * d)};
}

GeocentricMoon geocentricMoon(DateTime utc) {
    const long double d = moonEpochDays(utc);
    const long double ut = (d - std::floor(d)) * 24.0L;

    const MoonElements elements = moonElements(d);
    const long double N = elements.ascendingNodeDeg;
    const long double i = elements.inclinationDeg;
    const long double w = elements.perigeeArgumentDeg;
    const long double a = elements.semiMajorAxisEr;
    const long double e = elements.eccentricity;
    const long double M = elements.meanAnomalyDeg;

    const long double E = eccentricAnomaly(M, e);
    const long double x = a * (cosd(E) - e);
    const long double y = a * std::sqrt(1.0L - e * e) * sind(E);
    long double r = std::sqrt(x * x + y * y);
    const long double v = rev(atan2d(y, x));

    const long double xe0 = r * (cosd(N) * cosd(v + w) - sind(N) * sind(v + w) * cosd(i));
    const long double ye0 = r * (sind(N) * cosd(v + w) + cosd(N) * sind(v + w) * cosd(i));
    const long double ze0 = r * sind(v + w) * sind(i);
    long double lon = rev(atan2d(ye0, xe0));
    long double lat = atan2d(ze0, std::sqrt(xe0 * xe0 + ye0 * ye0));

    // The Sun's mean elements, for the perturbation arguments and the sidereal time.
    const long double ws = rev(282.9404L + 4.70935e-5L * d);
    const long double Ms = rev(356.047L + 0.9856002585L * d);
    const long double Ls = rev(Ms + ws);

    const long double Lm = rev(N + w + M);
    const long double D = rev(Lm - Ls);
    const long double F = rev(Lm - N);

    lon += -1.274L * sind(M - 2 * D) + 0.658L * sind(2 * D) - 0.186L * sind(Ms) -
           0.059L * sind(2 * M - 2 * D) - 0.057L * sind(M - 2 * D + Ms) + 0.053L * sind(M + 2 * D) +
           0.046L * sind(2 * D - Ms) + 0.041L * sind(M - Ms) - 0.035L * sind(D) - 0.031L * sind(M + Ms) -
           0.015L * sind(2 * F - 2 * D) + 0.011L * sind(M - 4 * D);
    lon = rev(lon);
    lat += -0.173L * sind(F - 2 * D) - 0.055L * sind(M - F - 2 * D) - 0.046L * sind(M + F - 2 * D) +
           0.033L * sind(F + 2 * D) + 0.017L * sind(2 * M + F);
    r += -0.58L * cosd(M - 2 * D) - 0.46L * cosd(2 * D);

    // Ecliptic to equatorial.
    const long double xe = r * cosd(lon) * cosd(lat);
    const long double ye = r * sind(lon) * cosd(lat);
    const long double ze = r * sind(lat);
    const long double ecl = 23.4393L - 3.563e-7L * d;
    const long double xq = xe;
    const long double yq = ye * cosd(ecl) - ze * sind(ecl);
    const long double zq = ye * sind(ecl) + ze * cosd(ecl);

    GeocentricMoon moon;
    MoonPosition& p = moon.position;
    p.raDeg = rev(atan2d(yq, xq));
    p.decDeg = atan2d(zq, std::sqrt(xq * xq + yq * yq));
    p.distanceEr = std::sqrt(xq * xq + yq * yq + zq * zq);
    moon.gmst0Hours = Ls / 15.0L + 12.0L;
    moon.utHours = ut;

    // The Greenwich hour angle gives the sub-lunar longitude, east positive.
    const long double G = wrapHours(moon.gmst0Hours + ut);
    const long double A = rev(15.0L * G - p.raDeg);
    p.subLunarLonEastDeg = A > 180.0L ? 360.0L - A : -A;
    p.subLunarLatDeg = p.decDeg;
    return moon;
}

long double slantRangeEr(long double elevationDeg, long double distanceEr) {
    if (elevationDeg >= 89.9L) return distanceEr - 1.0L;
    if (elevationDeg <= -89.9L) return distanceEr + 1.0L;
    long double s = sind(elevationDeg + 90.0L);
    if (s == 0) s = 0.0001L;
    const long double k = std::asin(s / distanceEr);
    return std::sin((90.0L - elevationDeg) * deg - k) * distanceEr / s;
}

TopocentricMoon topocentricMoon(const GeocentricMoon& moon, const MoonSite& site) {
    const MoonPosition& p = moon.position;
    const long double L = wrapHours(moon.gmst0Hours + moon.utHours + site.longitudeEastDeg / 15.0L);
    const long double H = rev(15.0L * L - p.raDeg);

    const long double xh = cosd(H) * cosd(p.decDeg);
    const long double yh = sind(H) * cosd(p.decDeg);
    const long double zh = sind(p.decDeg);
    const long double lat = site.latitudeDeg;
    const long double xhor = xh * sind(lat) - zh * cosd(lat);
    const long double yhor = yh;
    const long double zhor = xh * cosd(lat) + zh * sind(lat);

    TopocentricMoon t;
    t.azimuthDeg = atan2d(yhor, xhor) + 180.0L;
    if (t.azimuthDeg > 360.0L) t.azimuthDeg -= 360.0L;
    if (t.azimuthDeg < 0) t.azimuthDeg += 360.0L;
    const long double g = atan2d(zhor, std::sqrt(xhor * xhor + yhor * yhor));
    const long double parallax = std::asin(1.0L / p.distanceEr) / deg;
    t.elevationDeg = g - parallax * cosd(g);
    t.slantEr = slantRangeEr(t.elevationDeg, p.distanceEr);
    return t;
}

MoonPosition moonPosition(DateTime utc, const MoonSite& site, bool live) {
    const GeocentricMoon moon = geocentricMoon(utc);
    const TopocentricMoon t = topocentricMoon(moon, site);
    MoonPosition p = moon.position;
    p.azimuthDeg = t.azimuthDeg;
    p.elevationDeg = t.elevationDeg;
    p.slantEr = t.slantEr;
    if (live) {
        p.azimuthDeg = roundHalfEven(p.azimuthDeg * 100.0L) / 100.0L;
        p.elevationDeg = roundHalfEven(p.elevationDeg * 100.0L) / 100.0L;
    }
    return p;
}

} // namespace orv

/*
 * Converts between latitude and longitude and the metres of a UTM zone, by series around the
 * zone's central meridian. `LatLonToMeters` picks the zone, and `LatLonToUTMXY` scales and shifts
 * what `MapLatLonToXY` projects; `MetersToLatLon` undoes these steps in reverse. The outer two
 * functions take or give degrees, while the inner ones work in radians. Zone and hemisphere must
 * travel with the metres, because the same pair of numbers recurs in each zone and on both sides
 * of the equator.
 */
#include "map/geo/VuskConversions.h"

#include <array>
#include <numbers>

#include "platform/base/Log.h"

namespace vusk::VuskConversions {
namespace {

constexpr double SemiMajorAxis = 6378137.0;
constexpr double SemiMinorAxis = 6356752.314;
// Shrinks the central meridian slightly, which spreads the distortion over the width of the zone.
constexpr double UTMScaleFactor = 0.9996;
// Keeps eastings positive west of the central meridian, which itself lies at 500,000.
constexpr double FalseEasting = 500'000;
constexpr double FalseNorthing = 10'000'000;
constexpr double ZoneDegrees = 6;
constexpr double LastZone = 60;

// The third flattening and its powers.
constexpr double N = (SemiMajorAxis - SemiMinorAxis) / (SemiMajorAxis + SemiMinorAxis);
constexpr double N2 = N * N;
constexpr double N3 = N2 * N;
constexpr double N4 = N3 * N;
constexpr double N5 = N4 * N;
constexpr double MeridianRadius = (SemiMajorAxis + SemiMinorAxis) / 2 * (1 + N2 / 4 + N4 / 64);
constexpr double SecondEccentricitySquared =
    SemiMajorAxis * SemiMajorAxis / (SemiMinorAxis * SemiMinorAxis) - 1;

/// The angle plus the sines of its even multiples, each times its factor.
double SineSeries(double angle, std::array<double, 4> factors) {
    double sum = angle;
    // The multiples run 2, 4, 6, 8, one for each factor.
    for (int multiple = 0; const double factor : factors)
        sum += factor * std::sin((multiple += 2) * angle);
    return sum;
}

/// The terms factor · valueⁿ / n! for n from 1 on, summed apart for odd and even n.
Vector2d OddAndEvenSums(double value, std::array<double, 8> factors) {
    Vector2d sums;
    double term = 1;
    for (int n = 0; const double factor : factors) {
        // Each term grows out of the last, so no power or factorial is computed apart: a value of
        // 2 gives 2, 2, 4/3 and so on.
        term *= value / ++n;
        (n % 2 == 1 ? sums.x : sums.y) += factor * term;
    }
    return sums;
}

/// What the series need of the ellipsoid at one latitude.
struct Parallel {
    explicit Parallel(double phi) : cosine(std::cos(phi)), t(std::tan(phi)) {}

    // The order of the fields matters twice: each initialiser uses fields above it, and the
    // structured bindings below take them by position.
    double cosine;
    double t;
    double t2 = t * t;
    double t4 = t2 * t2;
    double t6 = t4 * t2;
    double nu2 = SecondEccentricitySquared * cosine * cosine;
    double nu4 = nu2 * nu2;
    // The radius of curvature across the meridian. At the equator it equals the semi-major axis,
    // and it grows towards the poles.
    double radius = SemiMajorAxis * SemiMajorAxis / (SemiMinorAxis * std::sqrt(1 + nu2));
};

}  // namespace

double DegToRad(double deg) {
    return deg / 180 * std::numbers::pi;
}

double RadToDeg(double rad) {
    return rad / std::numbers::pi * 180;
}

// The distance along the meridian from the equator, negative to the south.
double ArcLengthOfMeridian(double phi) {
    return MeridianRadius *
           SineSeries(phi, {-3 * N / 2 + 9 * N3 / 16 - 3 * N5 / 32, 15 * N2 / 16 - 15 * N4 / 32,
                            -35 * N3 / 48 + 105 * N5 / 256, 315 * N4 / 512});
}

double UTMCentralMeridian(double zone) {
    // Zone 1 is centred on -177° and zone 31 on 3°.
    return DegToRad(-183 + ZoneDegrees * zone);
}

// The inverse of `ArcLengthOfMeridian`: the latitude whose arc from the equator is `y`.
double FootpointLatitude(double y) {
    return SineSeries(y / MeridianRadius,
                      {3 * N / 2 - 27 * N3 / 32 + 269 * N5 / 512, 21 * N2 / 16 - 55 * N4 / 32,
                       151 * N3 / 96 - 417 * N5 / 128, 1097 * N4 / 512});
}

Vector2d MapLatLonToXY(double phi, double lambda, double lambda0) {
    const auto [cosine, t, t2, t4, t6, nu2, nu4, radius] = Parallel(phi);
    // Odd powers of the offset from the central meridian change sign from west to east and give x;
    // even ones do not and add to y.
    const Vector2d sums = OddAndEvenSums((lambda - lambda0) * cosine,
                                         {
                                             1,
                                             1,
                                             1 - t2 + nu2,
                                             5 - t2 + 9 * nu2 + 4 * nu4,
                                             5 - 18 * t2 + t4 + 14 * nu2 - 58 * t2 * nu2,
                                             61 - 58 * t2 + t4 + 270 * nu2 - 330 * t2 * nu2,
                                             61 - 479 * t2 + 179 * t4 - t6,
                                             1385 - 3111 * t2 + 543 * t4 - t6,
                                         });
    return {radius * sums.x, ArcLengthOfMeridian(phi) + t * radius * sums.y};
}

Vector2d MapXYToLatLon(double x, double y, double lambda0) {
    // The series starts from the point of the central meridian at the same y and corrects it by
    // the distance `x` from there.
    const double footpoint = FootpointLatitude(y);
    const auto [cosine, t, t2, t4, t6, nu2, nu4, radius] = Parallel(footpoint);
    const Vector2d sums =
        OddAndEvenSums(x / radius, {
                                       1,
                                       -1 - nu2,
                                       -1 - 2 * t2 - nu2,
                                       5 + 3 * t2 + 6 * nu2 - 6 * t2 * nu2 - 3 * nu4 - 9 * t2 * nu4,
                                       5 + 28 * t2 + 24 * t4 + 6 * nu2 + 8 * t2 * nu2,
                                       -61 - 90 * t2 - 45 * t4 - 107 * nu2 + 162 * t2 * nu2,
                                       -61 - 662 * t2 - 1320 * t4 - 720 * t6,
                                       1385 + 3633 * t2 + 4095 * t4 + 1575 * t6,
                                   });
    return {footpoint + t * sums.y, lambda0 + sums.x / cosine};
}

Vector2d LatLonToUTMXY(double lat, double lon, double zone) {
    const Vector2d xy = MapLatLonToXY(lat, lon, UTMCentralMeridian(zone)) * UTMScaleFactor;
    // Southern northings are lifted above zero: -1,000 becomes 9,999,000. The sign is lost by
    // this, so the way back needs the hemisphere.
    return {xy.x + FalseEasting, xy.y < 0 ? xy.y + FalseNorthing : xy.y};
}

Vector2d UTMXYToLatLon(double x, double y, double zone, bool southhemi) {
    // The shifts come off before the scale, the reverse of `LatLonToUTMXY`.
    return MapXYToLatLon((x - FalseEasting) / UTMScaleFactor,
                         (southhemi ? y - FalseNorthing : y) / UTMScaleFactor,
                         UTMCentralMeridian(zone));
}

ConversionResult LatLonToMeters(Vector2d coord) {
    // Longitude 180 lies outside because the formula below would put it in zone 61.
    if (coord.y < -180 || coord.y >= 180) Log::Error("Longitude must be in range [-180, 180).");
    if (coord.x < -90 || coord.x > 90) Log::Error("Latitude must be in range [-90, 90).");
    // Longitude 13.4 gives 193.4 / 6 = 32.2, rounded down to 32, hence zone 33.
    const double zone = std::floor((coord.y + 180) / ZoneDegrees) + 1;
    return {LatLonToUTMXY(DegToRad(coord.x), DegToRad(coord.y), zone), zone, coord.x < 0};
}

Vector2d MetersToLatLon(const ConversionResult& args) {
    if (args.zone < 1 || args.zone > LastZone)
        Log::Error("The UTM zone must be in the range [1, 60].");
    const Vector2d latlon = UTMXYToLatLon(args.coord.x, args.coord.y, args.zone, args.isSouthern);
    return {RadToDeg(latlon.x), RadToDeg(latlon.y)};
}

}  // namespace vusk::VuskConversions

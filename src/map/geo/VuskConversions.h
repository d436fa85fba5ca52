#pragma once

#include "platform/base/Vectors.h"

/// Between geographic coordinates and the Universal Transverse Mercator grid on the WGS 84
/// ellipsoid, by the series of Hoffmann-Wellenhof, Lichtenegger and Collins.
namespace vusk::VuskConversions {

struct ConversionResult {
    /// Easting and northing, in metres.
    Vector2d coord;
    double zone = 0;
    bool isSouthern = false;
};

/// A value out of range is logged and converted all the same.
ConversionResult LatLonToMeters(Vector2d coord);
Vector2d MetersToLatLon(const ConversionResult& args);

// The building blocks. Their angles are in radians, and their pairs (x, y) or (latitude,
// longitude).
double DegToRad(double deg);
double RadToDeg(double rad);
/// Metres along a meridian from the equator.
double ArcLengthOfMeridian(double phi);
double UTMCentralMeridian(double zone);
/// The latitude that lies that many metres along a meridian.
double FootpointLatitude(double y);
Vector2d MapLatLonToXY(double phi, double lambda, double lambda0);
Vector2d MapXYToLatLon(double x, double y, double lambda0);
Vector2d LatLonToUTMXY(double lat, double lon, double zone);
Vector2d UTMXYToLatLon(double x, double y, double zone, bool southhemi);

}  // namespace vusk::VuskConversions

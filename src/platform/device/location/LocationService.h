#pragma once

#include <optional>

#include "platform/base/NamedEnum.h"
#include "platform/base/Vectors.h"

namespace vusk {

NAMED_ENUM(LocationStatus, Stopped, Initializing, Running, Failed);

struct LocationReading {
    Vector2d coords;
    double altitude = 0;            // Metres.
    double horizontalAccuracy = 0;  // Metres.
    double timestamp = 0;           // Unix seconds; 0 for a position that was not measured.
};

/// Where the device is. Once started it is initialising until it has a reading or knows that it
/// will get none, as when the user refuses.
class LocationService {
public:
    virtual ~LocationService() = default;

    virtual void Start(double desiredAccuracyMetres, double updateDistanceMetres) = 0;
    virtual void Stop() = 0;
    virtual LocationStatus Status() const = 0;
    /// Only meaningful while it is running.
    virtual LocationReading LastReading() const = 0;
    /// Where the device is, when that is known before anyone is asked, as on a desktop that is put
    /// somewhere. A phone knows it only once the user has let it find out.
    virtual std::optional<Vector2d> KnownPosition() const { return std::nullopt; }
};

}  // namespace vusk

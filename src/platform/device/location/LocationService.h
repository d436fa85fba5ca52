#pragma once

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
};

}  // namespace vusk

#pragma once

#include "platform/device/location/LocationService.h"

namespace vusk {

/// A device that is where it is told to be.
class FixedLocationService final : public LocationService {
public:
    explicit FixedLocationService(Vector2d position) : position(position) {}

    void Start(double /*desiredAccuracyMetres*/, double /*updateDistanceMetres*/) override {
        isStarted = true;
    }
    void Stop() override { isStarted = false; }
    LocationStatus Status() const override {
        return isStarted ? statusOnceStarted : LocationStatus::Stopped;
    }
    LocationReading LastReading() const override { return {position}; }
    std::optional<Vector2d> KnownPosition() const override {
        if (!isKnownAtStart) return std::nullopt;
        return position;
    }

    Vector2d position;
    /// Off, it is like a phone that learns its place only when it is started.
    bool isKnownAtStart = true;
    LocationStatus statusOnceStarted = LocationStatus::Running;

private:
    bool isStarted = false;
};

}  // namespace vusk

#pragma once

#include <functional>
#include <memory>

#include "platform/device/location/LocationService.h"

class QGeoPositionInfo;
class QGeoPositionInfoSource;

namespace vusk {

/// The position that the operating system knows, through Qt Positioning. It fails where the system
/// has no source of positions.
class SystemLocationService final : public LocationService {
public:
    /// May answer null.
    using SourceFactory = std::function<std::unique_ptr<QGeoPositionInfoSource>()>;

    SystemLocationService();
    explicit SystemLocationService(SourceFactory makeSource);
    ~SystemLocationService() override;

    void Start(double desiredAccuracyMetres, double updateDistanceMetres) override;
    void Stop() override;
    LocationStatus Status() const override { return status; }
    LocationReading LastReading() const override { return reading; }

private:
    void Receive(const QGeoPositionInfo& info, double updateDistanceMetres);

    SourceFactory makeSource;
    LocationStatus status = LocationStatus::Stopped;
    LocationReading reading;
    std::unique_ptr<QGeoPositionInfoSource> source;
};

}  // namespace vusk

#include "platform/device/location/SystemLocationService.h"

#include <QGeoPositionInfoSource>

namespace vusk {
namespace {

/// A coarser position than this needs no satellites, which are slow to find indoors.
constexpr double SatelliteAccuracyMetres = 100;

std::unique_ptr<QGeoPositionInfoSource> MakeDefaultSource() {
    // The system's location agent asks the user in this name.
    const QVariantMap parameters{{"desktopId", "vusk"}};
    return std::unique_ptr<QGeoPositionInfoSource>(
        QGeoPositionInfoSource::createDefaultSource(parameters, nullptr));
}

double KnownOrZero(double value) {
    return std::isnan(value) ? 0 : value;
}

}  // namespace

SystemLocationService::SystemLocationService() : SystemLocationService(MakeDefaultSource) {}

SystemLocationService::SystemLocationService(SourceFactory makeSource)
    : makeSource(std::move(makeSource)) {}

SystemLocationService::~SystemLocationService() = default;

void SystemLocationService::Start(double desiredAccuracyMetres, double updateDistanceMetres) {
    using Source = QGeoPositionInfoSource;
    source = makeSource();
    status = source ? LocationStatus::Initializing : LocationStatus::Failed;
    if (!source) return;

    QObject::connect(source.get(), &Source::positionUpdated, source.get(),
                     [this, updateDistanceMetres](const QGeoPositionInfo& info) {
                         Receive(info, updateDistanceMetres);
                     });
    QObject::connect(source.get(), &Source::errorOccurred, source.get(), [this](auto error) {
        const bool isFinal = error != Source::NoError && error != Source::UpdateTimeoutError;
        if (isFinal && status == LocationStatus::Initializing) status = LocationStatus::Failed;
    });
    source->setPreferredPositioningMethods(desiredAccuracyMetres > SatelliteAccuracyMetres
                                               ? Source::NonSatellitePositioningMethods
                                               : Source::AllPositioningMethods);
    source->startUpdates();
}

void SystemLocationService::Stop() {
    if (source) source->stopUpdates();
    source.reset();
    status = LocationStatus::Stopped;
}

void SystemLocationService::Receive(const QGeoPositionInfo& info, double updateDistanceMetres) {
    if (!info.isValid()) return;
    const QGeoCoordinate here = info.coordinate();
    if (status == LocationStatus::Running &&
        here.distanceTo({reading.coords.x, reading.coords.y}) < updateDistanceMetres)
        return;

    status = LocationStatus::Running;
    reading = {
        .coords = {here.latitude(), here.longitude()},
        .altitude = KnownOrZero(here.altitude()),
        .horizontalAccuracy = KnownOrZero(info.attribute(QGeoPositionInfo::HorizontalAccuracy)),
        .timestamp = static_cast<double>(info.timestamp().toSecsSinceEpoch())};
}

}  // namespace vusk

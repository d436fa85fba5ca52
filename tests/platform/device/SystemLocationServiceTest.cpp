/*
 * Drives the location service with a position source that does nothing by itself. The test raises
 * the source's signals by hand and follows the status from Initializing to Running or Failed.
 */
#include <gmock/gmock.h>

#include <QGeoPositionInfoSource>

#include "platform/device/location/SystemLocationService.h"

namespace vusk::test {
namespace {

// Has no last known position and never sends an update, so that each reading comes from the test.
struct SilentSource : QGeoPositionInfoSource {
    SilentSource() : QGeoPositionInfoSource(nullptr) {}
    QGeoPositionInfo lastKnownPosition(bool) const override { return {}; }
    PositioningMethods supportedPositioningMethods() const override {
        return AllPositioningMethods;
    }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return NoError; }
    void startUpdates() override {}
    void stopUpdates() override {}
    void requestUpdate(int) override {}
};

TEST(SystemLocationServiceTest, RunsFromTheFirstReadingAndFailsWhenRefused) {
    // Does not own the source, which goes to the service; the factory points it at the newest one
    // made.
    SilentSource* source = nullptr;
    SystemLocationService location([&source] {
        auto made = std::make_unique<SilentSource>();
        source = made.get();
        return made;
    });
    const auto report = [&source](double lat, double lon) {
        source->positionUpdated({QGeoCoordinate(lat, lon), QDateTime::fromSecsSinceEpoch(1)});
    };

    location.Start(500, 500);
    // A timeout alone is no failure: the service goes on waiting for its first reading.
    source->errorOccurred(SilentSource::UpdateTimeoutError);
    EXPECT_EQ(location.Status(), LocationStatus::Initializing);
    report(55, 12);
    // About 111 metres north of the first reading, too little to replace it. The 0.01 degrees
    // further down are about 1.1 kilometres and are taken.
    report(55.001, 12);
    EXPECT_EQ(location.Status(), LocationStatus::Running);
    EXPECT_EQ(location.LastReading().coords, (Vector2d{55, 12}));
    report(55.01, 12);
    EXPECT_EQ(location.LastReading().coords, (Vector2d{55.01, 12}));

    location.Stop();
    location.Start(500, 500);
    // Unlike the timeout, a refused permission ends the attempt.
    source->errorOccurred(SilentSource::AccessError);
    EXPECT_EQ(location.Status(), LocationStatus::Failed);
}

TEST(SystemLocationServiceTest, FailsOnASystemWithoutPositions) {
    SystemLocationService location([] { return nullptr; });
    location.Start(500, 500);
    EXPECT_EQ(location.Status(), LocationStatus::Failed);
}

}  // namespace
}  // namespace vusk::test

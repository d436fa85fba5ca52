/*
 * Answers from the running engine: game, real and frame values come from the times it has
 * recorded, the device's from its clock. Nothing is stored here, and conversions to local time use
 * the offset that the device reports at that call.
 */
#include "platform/engine/Time.h"

#include "platform/base/Clock.h"
#include "platform/engine/Engine.h"

namespace vusk::Time {

double Game() {
    return Engine::Current().Times().game;
}

float Delta() {
    return static_cast<float>(Engine::Current().Times().gameDelta);
}

double Real() {
    return Engine::Current().Times().real;
}

float RealDelta() {
    return static_cast<float>(Engine::Current().Times().realDelta);
}

std::int64_t Frame() {
    return Engine::Current().Times().frame;
}

DateTime DeviceUtc() {
    return Engine::Current().DeviceClock().UtcNow();
}

DateTime DeviceLocal() {
    return DeviceUtc().ToLocal(DeviceUtcOffset());
}

TimeSpan DeviceUtcOffset() {
    return Engine::Current().DeviceClock().UtcOffset();
}

DateTime InDeviceZone(DateTime value) {
    return value.Kind() == DateTimeKind::Local ? value.ToLocal(DeviceUtcOffset()) : value;
}

}  // namespace vusk::Time

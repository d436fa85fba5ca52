/*
 * Asks for tracking permission through a simulated sheet and keeps the ad SDK's switch. The two
 * are independent: an answer goes to the callback only, so a caller that wants the switch to
 * follow it has to set it.
 */
#include "platform/device/AppTracking.h"

#include "platform/device/SimulatedSheet.h"
#include "platform/engine/Inject.h"

namespace vusk::AppTracking {
namespace {

struct AdSettings {
    bool isAdvertiserTrackingEnabled = false;
};

}  // namespace

// The buttons are pressed after this call has returned, so each action holds its own copy of the
// callback.
void RequestAuthorization(const Owner* owner, const std::function<void(Status)>& callback) {
    SimulatedSheet::Show(owner, SimulatedSheet::Translate("Device/TrackingTitle"),
                         SimulatedSheet::Translate("Device/TrackingText"),
                         {{SimulatedSheet::Translate("Device/TrackingAllow"),
                           [callback] { callback(Status::AUTHORIZED); }},
                          {SimulatedSheet::Translate("Device/TrackingDeny"),
                           [callback] { callback(Status::DENIED); }}});
}

bool IsAdvertiserTrackingEnabled() {
    return PerGame<AdSettings>().isAdvertiserTrackingEnabled;
}

void SetAdvertiserTrackingEnabled(bool value) {
    PerGame<AdSettings>().isAdvertiserTrackingEnabled = value;
}

}  // namespace vusk::AppTracking

#include "platform/device/AppTracking.h"

#include "platform/device/SimulatedSheet.h"
#include "platform/engine/Inject.h"

namespace vusk::AppTracking {
namespace {

struct AdSettings {
    bool isAdvertiserTrackingEnabled = false;
};

}  // namespace

void RequestAuthorization(const Owner* owner, const std::function<void(Status)>& callback) {
    SimulatedSheet::Show(owner, "Tracking", "Allow Vusk to track your activity across other apps?",
                         {{"Allow", [callback] { callback(Status::AUTHORIZED); }},
                          {"Don't allow", [callback] { callback(Status::DENIED); }}});
}

bool IsAdvertiserTrackingEnabled() {
    return PerGame<AdSettings>().isAdvertiserTrackingEnabled;
}

void SetAdvertiserTrackingEnabled(bool value) {
    PerGame<AdSettings>().isAdvertiserTrackingEnabled = value;
}

}  // namespace vusk::AppTracking

/*
 * Wires the buttons of two popups to one shared click path: it tracks an event, hands the button's
 * answer to the registered callbacks and hides the popup. Without internet the click is still
 * tracked, but the popup stays open and no callback runs, so the player can click again later.
 */
#include "screens/gates/PopupNoGPS.h"

#include "core/hub/GameController.h"
#include "services/tracking/ITracking.h"
#include "ui/kit/VuskButton.h"

namespace vusk {

void AbstractPopupNoGPS::ProceedOnClick(VuskButton& button, const char* trackingEvent,
                                        LocationRequestStatus status) {
    button.AddOnClickListener(this, [this, trackingEvent, status] {
        if (IsHiding()) return;
        tracking->TrackEvent(trackingEvent, {{"hasInternet", gameController->HasInternet()}});
        if (!gameController->HasInternet()) return;
        // The loop runs over a copy, because a callback that adds another would invalidate
        // iterators into the member.
        for (const Callback& callback : std::vector(callbacks)) callback(status);
        Hide();
    });
}

void PopupNoGPS::Start() {
    tracking->TrackEvent("ShowPopupNoGPS");
    ProceedOnClick(*buttonRequestLocation, "EnableGPS", LocationRequestStatus::RequestLocation);
    ProceedOnClick(*buttonStartWithoutLocation, "StartWithoutGPS",
                   LocationRequestStatus::ProceedWithoutLocation);
}

void PopupNoGPSSimple::Start() {
    tracking->TrackEvent("ShowPopupNoGPSSimple");
    ProceedOnClick(*buttonStartWithoutLocation, "StartWithoutGPSSimple",
                   LocationRequestStatus::ProceedWithoutLocation);
}

}  // namespace vusk

#include "moc_PopupNoGPS.cpp"

#pragma once

#include <functional>
#include <vector>

#include "ui/popups/VuskPopup.h"

namespace vusk {

class GameController;
class ITracking;
class VuskButton;

enum class LocationRequestStatus { RequestLocation, ProceedWithoutLocation };

/// Asks a player without a position how to go on. No answer gets past it without a network.
class AbstractPopupNoGPS : public VuskPopup {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Callback = std::function<void(LocationRequestStatus)>;

    void AddCallback(Callback action) { callbacks.push_back(std::move(action)); }

protected:
    void ProceedOnClick(VuskButton& button, const char* trackingEvent,
                        LocationRequestStatus status);

    Inject<ITracking> tracking;

private:
    Inject<GameController> gameController;

    std::vector<Callback> callbacks;
};

/// Offers to ask for the position again, or to start without one.
class PopupNoGPS : public AbstractPopupNoGPS {
    Q_OBJECT
    QML_ELEMENT

private:
    void Start() override;

    TEMPLATE_FIELD(VuskButton*, buttonRequestLocation);
    TEMPLATE_FIELD(VuskButton*, buttonStartWithoutLocation);
};

/// Only offers to start without a position.
class PopupNoGPSSimple : public AbstractPopupNoGPS {
    Q_OBJECT
    QML_ELEMENT

private:
    void Start() override;

    TEMPLATE_FIELD(VuskButton*, buttonStartWithoutLocation);
};

}  // namespace vusk

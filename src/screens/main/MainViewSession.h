#pragma once

#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"
#include "platform/engine/Time.h"

namespace vusk {

class GameController;
class InterstitialsController2;
class ISaveGameManager;
class ITracking;
class MainView;
class OperationsController;
class SaveGame;

/// One stay in the foreground. It counts play time and started operations, saves and uploads the
/// game on the way to the background, and has the time away evaluated on the way back.
class MainViewSession : public Owner {
public:
    explicit MainViewSession(MainView& mainView) : view(mainView) {}

    void Initialize();
    void Update();

    bool IsShowingAd() const { return isShowingAd; }

private:
    void OnApplicationPause(bool isPaused);
    void Pause(SaveGame& saveGame);
    void Resume();

    Inject<GameController> gameController;
    Inject<InterstitialsController2> interstitialsController;
    Inject<ISaveGameManager> saveGameManager;
    Inject<ITracking> tracking;
    Inject<OperationsController> operationsController;

    MainView& view;
    DateTime timeAtPause = Time::DeviceUtc();
    bool wasSaveGameValidOnPause = false;
    double sessionGameTime = 0;
    int startedOperationsInSession = 0;
    int startedPrioOperationsInSession = 0;
    bool isShowingAd = false;
};

}  // namespace vusk

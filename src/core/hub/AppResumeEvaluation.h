#pragma once

#include <functional>

#include "core/hub/AppResumeReason.h"
#include "platform/base/DateTime.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"
#include "platform/engine/Routine.h"

namespace vusk {

class AchievementController;
class CoroutineRunner;
class GameConfig;
class GameController;
class IPlayerManager;
class ISessionController;
class ITitleData;
class LoginBonus2Tools;
class OperationsController;
class PlayFabSaveGameManager;
class PopupHelper;
class TimeCheatDetection;

/// Decides, for each save game that arrives and each return from the background, whether the
/// device's clock can be trusted and what the time away means. While it runs the clock is
/// untrusted, so that saving, spawning and the progress of operations wait.
class AppResumeEvaluation : public Owner {
public:
    void Initialize();
    void OnSaveGameLoaded();
    /// Loads the save game again once an evaluation has found that another device played it, or
    /// after the backend has refused a save as it holds a later copy of another device.
    void Tick();

    /// `timeLastFocus` is the zero date when unknown. A refused evaluation never calls back.
    void Evaluate(AppResumeReason reason, DateTime timeLastFocus, std::function<void()> callback);
    void ReloadTitleData();

private:
    Routine Run(AppResumeReason reason, DateTime timeLastFocus, std::function<void()> callback);
    void OnClockValid(AppResumeReason reason, DateTime timeLastFocus);
    void OnReturn(DateTime timeLastFocus, DateTime now);

    Inject<GameController> hub;
    Inject<AchievementController> achievementController;
    Inject<CoroutineRunner> coroutineRunner;
    Inject<GameConfig> gameConfig;
    Inject<IPlayerManager> playerManager;
    Inject<ISessionController> sessionController;
    Inject<ITitleData> titleData;
    Inject<LoginBonus2Tools> loginBonus2Tools;
    Inject<OperationsController> operationsController;
    Inject<PlayFabSaveGameManager> backendSaves;
    Inject<PopupHelper> popupHelper;
    Inject<TimeCheatDetection> timeCheatDetection;

    double timeRealTitleDataRequest = 0;
    bool isEvaluatingAppResume = false;
    bool hasDeviceChanged = false;
    bool reloadSaveGame = false;
};

}  // namespace vusk

#pragma once

#include <functional>

#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"

namespace vusk {

class AudioController;
class CoroutineRunner;
class GameController;
class IMobileAds;
class ISaveGameManager;
class ISessionController;
class ITitleData;
class ITracking;
class PlayerStatsController;
class PopupHelper;

/// Decides when an interstitial may interrupt the collecting of a reward. A player may quit during
/// the ad, so at the next start this finishes the collection that was cut short.
class InterstitialsController2 : public Owner {
public:
    void Initialize();
    void Tick();

    bool CanShowInterstitial() const;
    /// Answers exactly once: true after an attempt to show one, false when none was due.
    void RequestInterstitial(std::function<void(bool shown)> onFinished);

    // For developers.
    void ShowInterstitial(std::function<void(bool)> onFinished = {});
    void LogCanShowInterstitial() const;
    void SetCountersToLimits();

    Event<> OnBeforeInterstitial;
    Event<> OnAfterInterstitial;

private:
    struct Limits {
        float fallbackMinutes = 0;
        int opRewards = 0;
        float minutesSinceAd = 0;
        float minutesSinceStart = 0;
    };

    Limits ReadLimits() const;
    void MarkAdOnScreen(bool value);
    void FinishInterruptedCollection();

    Inject<AudioController> audioController;
    Inject<CoroutineRunner> coroutineRunner;
    Inject<GameController> gameController;
    Inject<IMobileAds> mobileAds;
    Inject<ISaveGameManager> saveGameManager;
    Inject<ISessionController> sessionController;
    Inject<ITitleData> titleData;
    Inject<ITracking> tracking;
    Inject<PlayerStatsController> playerStatsController;
    Inject<PopupHelper> popupHelper;

    float timeSinceLastAdSeconds = 0;
    int opRewardsSinceLastAd = 0;
    float secondsSinceSessionStart = 0;
    bool isAdOnScreen = false;
};

}  // namespace vusk

#pragma once

#include <optional>

#include "platform/device/ads/AdMediation.h"
#include "platform/engine/Inject.h"
#include "services/ads/IMobileAds.h"

namespace vusk {

class ConsentController;
class CoroutineRunner;
class GameController;
class ISaveGameManager;
class ITitleData;
class ITracking;
class JsonFields;
class LocalSaveGameManager;
class Settings;

/// The ad units that the title data names.
struct AdUnitIds {
    std::string rewardedAndroidAdUnitId;
    std::string rewardediOSAdUnitId;
    std::string interstitialAndroidAdUnitId;
    std::string interstitialiOSAdUnitId;

    const std::string& GetForRewardedAd() const { return rewardedAndroidAdUnitId; }
    const std::string& GetForInterstitial() const { return interstitialAndroidAdUnitId; }
    std::string ToString() const;
    void MapJson(JsonFields& field);
};

/// Shows the mediation module's ads. It starts the module once the legal policies are confirmed,
/// and from then on keeps one rewarded ad and one interstitial loaded.
class MediationAds final : public IMobileAds, public Owner {
public:
    void Initialize();
    void Tick();

    void ShowRewardedAd(std::function<void(RewardedAdOutcome)> callback) override;
    void ShowInterstitialAd(std::function<void()> callback) override;
    bool HasPreloadedRewardedAd() const override { return rewarded.hasPreloaded; }

private:
    /// The one ad of a format that is kept ready.
    struct Slot {
        AdFormat format;
        /// Real seconds from one load's result to the next load.
        double preloadCooldown = 0;
        double timeLastPreload = 0;
        bool isPreloading = false;
        bool hasPreloaded = false;
    };

    void ListenToSdk();
    void StartSdkIfAllowed();
    void OnTitleDataLoaded(bool success);
    void DropStaleRewardedAd();
    std::string AdUnitIdOf(AdFormat format) const;
    /// Null, and logged as `happening`, for an interstitial that some screen shows by itself.
    Slot* SlotOf(const AdInfo& ad, std::string_view happening);
    void OnLoadResult(Slot* slot, bool success);
    void FinishRewardedAd(RewardedAdOutcome outcome);
    void FinishInterstitial();
    void TrackRevenue(const AdInfo& ad);

    Inject<AdMediation> sdk;
    Inject<ConsentController> consentController;
    Inject<CoroutineRunner> coroutineRunner;
    Inject<GameController> gameController;
    Inject<ISaveGameManager> saveGameManager;
    Inject<ITitleData> titleData;
    Inject<ITracking> tracking;
    Inject<LocalSaveGameManager> localSaveGameManager;
    Inject<Settings> settings;

    AdUnitIds adUnitIds;
    Slot rewarded{AdFormat::Rewarded, 30};
    Slot interstitial{AdFormat::Interstitial, 120};
    std::optional<std::function<void(RewardedAdOutcome)>>
        rewardedAdCallback;  // Set while one is shown.
    std::function<void()> interstitialAdCallback;
    bool isInitializing = false;
    bool isInitialized = false;
    bool isTitleDataLoaded = false;
    bool lastRewardedAdSuccess = false;
};

}  // namespace vusk

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"

namespace vusk {

class AdMediation;
class CoroutineRunner;
class GameConfig;
class GameController;
class IGameSettings;
class IShop;
class ITitleData;
class PlayAreasController;
class PopupHelper;
class SaveGame;

struct AdInfo;
struct Item;

/// Shows the promotions that the title data lists, in turn and at most one in three days, and plays
/// the trailers of our other games.
class PopupInfoScreenController : public Owner {
public:
    void Initialize();

    /// An override names the screen to try first.
    void ShowInfoScreen(std::string_view overrideInfoScreen = {});
    void DisplayTALQInterstital();
    void DisplayZERDInterstitial();

    /// The trailer that was shown last can be shown again.
    Event<> OnTrailerReloaded;

private:
    enum class Outcome { Shown, Unsuitable, Unknown };

    void OnTitleDataLoaded(bool success);
    const std::string& NextInRotation(SaveGame& saveGame) const;
    Outcome TryShow(std::string_view name);
    Outcome TryShowRandomAvatar();
    Outcome TryShowSpecialOffer();
    bool IsEligibleAvatarItem(const Item& item) const;

    void InitializeCrossPromoTrailers();
    void ShowTrailer(const std::string& adUnitId);
    bool IsLastTrailer(const AdInfo& ad) const;
    void ReloadTrailer(const std::string& adUnitId);
    void HandleInterstitialAdLoaded(const AdInfo& ad);
    void HandleInterstitialAdClosed(const AdInfo& ad);
    void HandleInterstitialAdFailedToShow(const AdInfo& ad);

    Inject<AdMediation> ads;
    Inject<CoroutineRunner> coroutineRunner;
    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    Inject<IGameSettings> gameSettings;
    Inject<IShop> shop;
    Inject<ITitleData> titleData;
    Inject<PlayAreasController> playAreasController;
    Inject<PopupHelper> popupHelper;

    std::vector<std::string> infoScreens;
    std::string lastShownAdUnitId;
};

}  // namespace vusk

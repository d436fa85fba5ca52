/*
 * Declares the helper that `GameController` owns for its occasional jobs. It keeps no state of its
 * own, only injected collaborators, so what must last goes into the save game or to a service.
 */
#pragma once

#include <functional>

#include "core/hub/RewardedAdTrigger.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"
#include "platform/engine/Routine.h"

namespace vusk {

class AudioController;
class CoroutineRunner;
class Device;
class GameConfig;
class GameController;
class IGameSettings;
class IMobileAds;
class IPlayerManager;
class ISaveGameManager;
class IShop;
class ITracking;
class LoginBonus2Tools;
class OperationsController;
class PopupHelper;
class RateAppControllerSimple;
class SaveGame;
class TutorialInteractionController;
// A declaration is enough even though `OfferOnceTheMapIsFree` takes an `Item` by value; the full
// type is needed only where that method is defined or called.
struct Item;

/// The hub's small jobs that belong to no feature: a first avatar and name, rewarded ads, the help
/// and store links, the special offer, the legal confirmation and leaving an account.
class HubDuties : public Owner {
public:
    // Starts the two jobs that nobody requests: the delayed name check and the watch for the
    // special offer. Both read from the hub, so it needs a loaded save game.
    void OnSaveGameAndAllScenesLoaded();
    void SetRandomAvatar(SaveGame& saveGame) const;

    void ShowVideoAd(RewardedAdTrigger trigger, std::function<void(bool)> callback);
    void OpenURL(const std::string& url) const;
    void OpenURLHelp() const;
    void OpenAppStore() const;
    void ConfirmLegalPolicies() const;
    void UnlinkPlayerAndQuit();

private:
    void CheckPlayerName();
    void CheckSpecialOffer();
    // A routine, since it may wait many frames for the player to finish placing something.
    Routine OfferOnceTheMapIsFree(Item starterPack);

    Inject<GameController> hub;
    Inject<AudioController> audioController;
    Inject<CoroutineRunner> coroutineRunner;
    Inject<Device> device;
    Inject<GameConfig> gameConfig;
    Inject<IGameSettings> gameSettings;
    Inject<IMobileAds> mobileAds;
    Inject<IPlayerManager> playerManager;
    Inject<ISaveGameManager> saveGameManager;
    Inject<IShop> shop;
    Inject<ITracking> tracking;
    Inject<LoginBonus2Tools> loginBonus2Tools;
    Inject<OperationsController> operationsController;
    Inject<PopupHelper> popupHelper;
    Inject<RateAppControllerSimple> rateAppController;
    Inject<TutorialInteractionController> tutorialInteractionController;
};

}  // namespace vusk

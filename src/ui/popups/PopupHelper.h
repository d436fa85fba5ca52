/*
 * Offers one entry point per popup and holds the state that decides which of the open ones is
 * seen. A Show method returns its popup typed, so that the caller can fill it, and
 * ShowPopupAndInject does the common work of opening and casting. Opening only enters a popup in
 * the queue; whether it is visible is settled by FixedTick, which therefore has to run regularly.
 * Reusable instances are remembered by name, apart from the list of shown popups.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"

namespace vusk {

// The popups are only declared here, so a caller that uses a returned pointer has to include the
// header of that popup.
class PopupAccountAwaitingDeletion;
class PopupBanned;
class PopupChallengeReset;
class PopupCollectLoginCompensation;
class PopupCollectLoginReward;
class PopupCollectOpReward;
class PopupComboLevelUp;
class PopupCombometerHelpscreen;
class PopupConfirmAccountDeletion;
class PopupConfirmChallengeReroll;
class PopupConfirmProgressionReroll;
class PopupConfirmPurchase;
class PopupConfirmRelocateBuilding;
class PopupConfirmRelocateHomebase;
class PopupConnectionError;
class PopupCrosspromotionTALQ;
class PopupCrosspromotionZERD;
class PopupDiskSpaceLow;
class PopupGenericNotice;
class PopupGift;
class PopupHotspotCompleted;
class PopupIceCreamTruck;
class PopupInspectBuilding;
class PopupInspectUnit;
class PopupLeagueReward;
class PopupLeagueV2Reward;
class PopupLegalText;
class PopupMandatoryUpdate;
class PopupMasteryFinalMilestone;
class PopupMasteryLevelUp;
class PopupMasteryRewardUnlocked;
class PopupNewAreaAvailable;
class PopupNoGPS;
class PopupNoGPSSimple;
class PopupNoInternet;
class PopupOptionalUserAccount;
class PopupPayWithEmeralds;
class PopupPreventDuplicateLogin;
class PopupPrioCall;
class PopupPromotionRandomAvatar;
class PopupPromotionVIP;
class PopupResourcesHelpscreen;
class PopupSellBuilding;
class PopupSellUnit;
class PopupSetAreaName;
class PopupSetBuildingName;
class PopupSetUnitName;
class PopupSetUserName;
class PopupSignIntoGooglePlay;
class PopupSpecialShopOffer;
class PopupSystemTimeNotValid;
class PopupTitleNews;
class PopupTrackingTransparency;
class PopupTutorialReward;
class PopupUpgradeUnit;
class PopupWelcomeToVusk;
class SceneGift;
class SceneOperation;
class Stage;
class VuskPopup;
// An enum class declared without a base type rests on int, so it can be passed by value here
// without its values being known. Its definition must not name a different base.
enum class BuildingType;
enum class LegalTextType;
struct PlayerBuilding;
struct PlayerUnit;
struct UnitsData;

/// Opens every popup and keeps their queue: several may be open, but only the oldest is visible,
/// together with those that are allowed above the others.
///
/// The caller fills the popup that it gets. A popup whose template is missing is logged and gives
/// null. Each group of operations is defined in a "PopupHelper<Group>.cpp".
class PopupHelper : public Owner {
public:
    /// Decides which popups are visible.
    void FixedTick();

    /// Also while the only one waits or is hiding.
    bool IsAnyPopupVisible() const { return !allShownPopups.empty(); }
    // This is the live list: opening a popup can add to it and FixedTick erases from it, so a loop
    // that does either needs a copy. A handle can be null until the next FixedTick.
    const std::vector<Handle<VuskPopup>>& AllShownPopups() const { return allShownPopups; }

    /// Opens "<name>Template.qml", or with `reuseOldInstance` the one that was opened before.
    template <class T>
    T* ShowPopupAndInject(std::string_view name, bool reuseOldInstance = false) {
        // The cast needs the full definitions of T and VuskPopup wherever this is used. If the
        // popup is not a T the result is null, although the popup has been opened and queued by
        // then.
        return dynamic_cast<T*>(Open(name, reuseOldInstance));
    }

    // What stands between the player and the game.
    PopupMandatoryUpdate* ShowMandatoryUpdate();
    PopupNoInternet* ShowNoInternet();
    PopupBanned* ShowPlayerBanned();
    PopupNoGPS* ShowNoGPS();
    PopupNoGPSSimple* ShowNoGPSSimple();
    PopupSystemTimeNotValid* ShowSystemTimeNotValid();
    PopupPreventDuplicateLogin* ShowPreventDuplicateLogin();
    PopupConnectionError* ShowConnectionError();
    PopupDiskSpaceLow* ShowDiskSpaceLow();

    // The account, consent and news.
    PopupWelcomeToVusk* ShowWelcomeToVusk();
    PopupTrackingTransparency* ShowTrackingTransparency();
    PopupLegalText* ShowPopupLegalText(LegalTextType type);
    PopupOptionalUserAccount* ShowOptionalUserAccount();
    PopupConfirmAccountDeletion* ShowConfirmAccountDeletion();
    PopupAccountAwaitingDeletion* ShowAccountAwaitingDeletion();
    PopupSignIntoGooglePlay* ShowSignIntoGooglePlay();
    PopupTitleNews* ShowTitleNews(std::string_view title, std::string_view updateIdWithDateText,
                                  std::string_view newsText);
    PopupNewAreaAvailable* ShowNewAreaAvailable();

    // Buildings, units and areas.
    PopupInspectBuilding* ShowInspectBuilding(
        const std::shared_ptr<PlayerBuilding>& playerBuilding);
    // For a building known by its type alone, with no PlayerBuilding at hand.
    PopupInspectBuilding* ShowInspectBuilding(BuildingType buildingType);
    PopupInspectUnit* ShowInspectUnit(const std::shared_ptr<PlayerUnit>& playerUnit, int playArea);
    // Takes the unit's data in place of a player's unit, so there is no shared pointer to pass.
    PopupInspectUnit* ShowInspectUnit(const UnitsData& unitsData, int playArea);
    PopupUpgradeUnit* ShowUpgradeUnit(const UnitsData& unitsData, int playArea);
    PopupSellUnit* ShowSellUnit();
    PopupSellBuilding* ShowSellBuilding();
    PopupSetUnitName* ShowSetUnitName();
    PopupSetBuildingName* ShowSetBuildingName();
    PopupSetAreaName* ShowSetAreaName();
    PopupConfirmRelocateBuilding* ShowConfirmRelocateBuilding();
    PopupConfirmRelocateHomebase* ShowConfirmRelocateHomebase();

    // What happens on the map.
    PopupCollectOpReward* ShowCollectOpReward(SceneOperation& sceneOperation);
    PopupHotspotCompleted* ShowHotspotCompleted();
    PopupPrioCall* ShowPopupPrioCall();
    PopupIceCreamTruck* ShowPopupIceCreamTruck();
    // Takes a reference, so the caller must have found the gift's scene object first.
    PopupGift* ShowPopupGift(SceneGift& sceneGift);
    PopupConfirmProgressionReroll* ShowConfirmProgressionReroll();
    PopupCombometerHelpscreen* ShowCombometerHelp();
    PopupComboLevelUp* ShowComboLevelUp();
    PopupChallengeReset* ShowPopupChallengeReset();

    // Paying and promotions.
    PopupPayWithEmeralds* ShowPayWithEmeralds();
    // FixedTick hides a popup behind an older one unless it is allowed above the others, which is
    // what the flag concerns.
    PopupConfirmPurchase* ShowConfirmPurchase(bool canBeVisibleAboveOtherPopups);
    // This and the next three share one return type, so the pointer does not tell which notice was
    // opened.
    PopupGenericNotice* ShowGenericNotice();
    PopupGenericNotice* ShowAdNotPlayed();
    PopupGenericNotice* ShowPaymentFailed();
    PopupGenericNotice* ShowCannotOpenPage(const std::string& url);
    PopupResourcesHelpscreen* ShowResourcesHelp();
    PopupSpecialShopOffer* ShowPopupSpecialShopOffer();
    PopupCrosspromotionTALQ* ShowCrosspromotionTALQ();
    PopupCrosspromotionZERD* ShowCrosspromotionZERD();
    PopupPromotionRandomAvatar* ShowPromotionRandomAvatar();
    PopupPromotionVIP* ShowPromotionVIP();

    // Long-term goals.
    void ShowLoginBonus2();
    PopupCollectLoginCompensation* ShowLoginCompensation();
    PopupCollectLoginReward* ShowCollectReward();
    PopupSetUserName* ShowSetUserName();
    PopupTutorialReward* ShowTutorialReward();
    PopupLeagueReward* ShowPopupLeagueReward();
    PopupLeagueV2Reward* ShowPopupLeagueV2Reward();
    PopupMasteryRewardUnlocked* ShowMasteryRewardUnlocked();
    PopupMasteryLevelUp* ShowMasteryLevelUp();
    PopupMasteryFinalMilestone* ShowMasteryFinalMilestone();
    PopupConfirmChallengeReroll* ShowConfirmChallengeReroll();

private:
    // Reuse finds only an instance that was itself opened for reuse; one opened without it is not
    // remembered, and a later call with reuse creates its own.
    VuskPopup* Open(std::string_view name, bool reuseOldInstance);
    // Does not queue the popup; Open does that for new and reused ones alike.
    VuskPopup* Create(std::string_view name, bool keepForReuse);
    // Reached only by popups kept for reuse, since Create subscribes no others.
    void OnHidePopupFinished(std::string_view name, const VuskPopup& popup);

    Inject<Stage> stage;

    // Grows with each opening and is never reset, so a popup that is opened again gets a new
    // number and lines up behind those already open.
    int popupCounter = 0;
    // Keyed by owned strings, because the names arrive as views. A null handle makes Open create
    // the popup anew and replace the entry.
    std::map<std::string, Handle<VuskPopup>> oldReusableInstances;
    // Holds each popup once. The position does not tell its age, because a popup opened again
    // while still listed keeps its place but gets a new number.
    std::vector<Handle<VuskPopup>> allShownPopups;
};

}  // namespace vusk

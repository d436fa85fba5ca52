/*
 * Checks in a running game that popup names and C++ classes belong together. A table pairs each
 * name with a function that recognises the expected class; the test opens the popups one by one
 * through PopupHelper, applies that function to the result and hides the popup before the next. A
 * name without a template ends the test, whereas a wrong class is noted and the loop goes on.
 */
#include <gmock/gmock.h>

#include "backend/shop/promotions/PopupPromotionRandomAvatar.h"
#include "backend/shop/promotions/PopupSpecialShopOffer.h"
#include "backend/shop/promotions/PromotionPopups.h"
#include "progression/combo/PopupComboLevelUp.h"
#include "progression/combo/PopupCombometerHelpscreen.h"
#include "progression/leagues/PopupLeagueReward.h"
#include "progression/leagues/PopupLeagueV2Reward.h"
#include "progression/login_bonus/PopupCollectLoginCompensation.h"
#include "progression/login_bonus/PopupCollectLoginReward.h"
#include "progression/login_bonus/PopupLoginBonus2.h"
#include "progression/mastery/MasteryPopups.h"
#include "progression/mastery/PopupChallengeReset.h"
#include "progression/seasons/PopupIceCreamTruck.h"
#include "screens/gates/GatePopups.h"
#include "screens/gates/PopupAccountAwaitingDeletion.h"
#include "screens/gates/PopupBanned.h"
#include "screens/gates/PopupConfirmAccountDeletion.h"
#include "screens/gates/PopupLegalText.h"
#include "screens/gates/PopupNoGPS.h"
#include "screens/gates/PopupOptionalUserAccount.h"
#include "screens/gates/PopupSignIntoGooglePlay.h"
#include "screens/gates/PopupTrackingTransparency.h"
#include "screens/gates/PopupWelcomeToVusk.h"
#include "screens/naming/PopupSetAreaName.h"
#include "screens/naming/PopupSetBuildingName.h"
#include "screens/naming/PopupSetUnitName.h"
#include "screens/naming/PopupSetUserName.h"
#include "screens/news/PopupTitleNews.h"
#include "screens/popups/PopupCollectOpReward.h"
#include "screens/popups/PopupConfirmPurchase.h"
#include "screens/popups/PopupConfirmRelocateBuilding.h"
#include "screens/popups/PopupConfirmRelocateHomebase.h"
#include "screens/popups/PopupGift.h"
#include "screens/popups/PopupHotspotCompleted.h"
#include "screens/popups/PopupInspectBuilding.h"
#include "screens/popups/PopupInspectUnit.h"
#include "screens/popups/PopupPayWithEmeralds.h"
#include "screens/popups/PopupSellGear.h"
#include "screens/popups/PopupUpgradeUnit.h"
#include "screens/widgets/PopupPrioCall.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"
#include "tutorial/PopupTutorialReward.h"
#include "ui/popups/PopupConfirmOrCancel.h"
#include "ui/popups/PopupGenericNotice.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/PopupResourcesHelpscreen.h"

namespace vusk::test {
namespace {

// One row of the table. The order of the fields matters twice: the rows are filled in by position,
// and the loop in the test unpacks them by position.
struct NamedPopup {
    std::string_view name;
    // A type cannot be stored in an array, so the row holds a pointer to the matching instance of
    // Is. All of these share one signature, whatever class they look for.
    bool (*isOfKind)(const VuskPopup*);
};

// Needs the full definition of Kind, not just a forward declaration, which is why the header of
// every class in the table is included above.
template <class Kind>
bool Is(const VuskPopup* popup) {
    // Looks at the actual class of the object, not at the name it was opened with. A class derived
    // from Kind passes as well, and null gives false. Several names may thus share a class, as
    // PopupAdNotPlayed and PopupPaymentFailed share PopupGenericNotice.
    return dynamic_cast<const Kind*>(popup) != nullptr;
}

// Each name under which the game opens a popup, with the kind that its template must make.
constexpr NamedPopup Popups[] = {
    {"PopupLoginBonus2", &Is<PopupLoginBonus2>},
    {"PopupLoginCompensation", &Is<PopupCollectLoginCompensation>},
    {"PopupCollectReward", &Is<PopupCollectLoginReward>},
    {"PopupSetUnitName", &Is<PopupSetUnitName>},
    {"PopupSetBuildingName", &Is<PopupSetBuildingName>},
    {"PopupSetUserName", &Is<PopupSetUserName>},
    {"PopupSetAreaName", &Is<PopupSetAreaName>},
    {"PopupWelcomeToVusk", &Is<PopupWelcomeToVusk>},
    {"PopupInspectBuilding", &Is<PopupInspectBuilding>},
    {"PopupGenericReward", &Is<PopupTutorialReward>},
    {"PopupLeagueReward", &Is<PopupLeagueReward>},
    {"PopupLeagueV2Reward", &Is<PopupLeagueV2Reward>},
    {"PopupInspectUnit", &Is<PopupInspectUnit>},
    {"PopupUpgradeUnit", &Is<PopupUpgradeUnit>},
    {"PopupMandatoryUpdate", &Is<PopupMandatoryUpdate>},
    {"PopupNoInternet", &Is<PopupNoInternet>},
    {"PopupBanned", &Is<PopupBanned>},
    {"PopupPayWithEmeralds", &Is<PopupPayWithEmeralds>},
    {"PopupGenericNotice", &Is<PopupGenericNotice>},
    {"PopupAdNotPlayed", &Is<PopupGenericNotice>},
    {"PopupPaymentFailed", &Is<PopupGenericNotice>},
    {"PopupCannotOpenPage", &Is<PopupGenericNotice>},
    {"PopupNoGPS", &Is<PopupNoGPS>},
    {"PopupNoGPSSimple", &Is<PopupNoGPSSimple>},
    {"PopupResourcesHelp", &Is<PopupResourcesHelpscreen>},
    {"PopupSystemTimeNotValid", &Is<PopupSystemTimeNotValid>},
    {"PopupCombometerHelp", &Is<PopupCombometerHelpscreen>},
    {"PopupComboLevelUp", &Is<PopupComboLevelUp>},
    {"PopupHotspotCompleted", &Is<PopupHotspotCompleted>},
    {"PopupMasteryRewardUnlocked", &Is<PopupMasteryRewardUnlocked>},
    {"PopupMasteryLevelUp", &Is<PopupMasteryLevelUp>},
    {"PopupMasteryFinalMilestone", &Is<PopupMasteryFinalMilestone>},
    {"PopupConfirmPurchase", &Is<PopupConfirmPurchase>},
    {"PopupTrackingTransparency", &Is<PopupTrackingTransparency>},
    {"PopupLegalText", &Is<PopupLegalText>},
    {"PopupChallengeReset", &Is<PopupChallengeReset>},
    {"PopupSpecialShopOffer", &Is<PopupSpecialShopOffer>},
    {"PopupPrioCall", &Is<PopupPrioCall>},
    {"PopupIceCreamTruck", &Is<PopupIceCreamTruck>},
    {"PopupGift", &Is<PopupGift>},
    {"PopupConfirmRelocateBuilding", &Is<PopupConfirmRelocateBuilding>},
    {"PopupConfirmProgressionReroll", &Is<PopupConfirmProgressionReroll>},
    {"PopupConfirmChallengeReroll", &Is<PopupConfirmChallengeReroll>},
    {"PopupOptionalUserAccount", &Is<PopupOptionalUserAccount>},
    {"PopupConfirmAccountDeletion", &Is<PopupConfirmAccountDeletion>},
    {"PopupTitleNews", &Is<PopupTitleNews>},
    {"PopupPreventDuplicateLogin", &Is<PopupPreventDuplicateLogin>},
    {"PopupAccountAwaitingDeletion", &Is<PopupAccountAwaitingDeletion>},
    {"PopupConnectionError", &Is<PopupConnectionError>},
    {"PopupConfirmRelocateHomebase", &Is<PopupConfirmRelocateHomebase>},
    {"PopupSellUnit", &Is<PopupSellUnit>},
    {"PopupSellBuilding", &Is<PopupSellBuilding>},
    {"PopupDiskSpaceLow", &Is<PopupDiskSpaceLow>},
    {"PopupCollectOpReward", &Is<PopupCollectOpReward>},
    {"PopupSignIntoGooglePlay", &Is<PopupSignIntoGooglePlay>},
    {"PopupCrosspromotionTALQ", &Is<PopupCrosspromotionTALQ>},
    {"PopupCrosspromotionZERD", &Is<PopupCrosspromotionZERD>},
    {"PopupPromotionRandomAvatar", &Is<PopupPromotionRandomAvatar>},
    {"PopupPromotionVIPTicket", &Is<PopupPromotionVIP>},
    {"PopupInfoNewAreaAvailable", &Is<PopupNewAreaAvailable>},
};

// A new popup needs a row in the table to be covered here, since the names are not gathered from
// the game itself.
TEST(PopupTemplatesTest, EveryPopupNameOpensATemplateOfItsKind) {
    TestGame game;
    // The whole game runs here instead of a bare stage, so that the popups open among the game's
    // own services.
    game.Play();
    auto& popups = game.Get<PopupHelper>();
    for (const auto& [name, isOfKind] : Popups) {
        // Adds the name to any failure inside this pass; without it a message from the loop would
        // not tell which popup it is about.
        SCOPED_TRACE(name);
        // Asks for the base class, which leaves the judgement about the exact class to isOfKind
        // below.
        VuskPopup* popup = popups.ShowPopupAndInject<VuskPopup>(name);
        // Must be fatal, because the lines below use the pointer. It leaves the whole test, so the
        // names after a missing one are not tried in that run.
        ASSERT_TRUE(popup) << "no template";
        EXPECT_TRUE(isOfKind(popup));
        popup->Hide();
        // Gives the hidden popup time to go. Otherwise the next one would queue up behind it, and
        // the popups would pile up instead of opening one at a time.
        game.Run(1);
    }
    // Catches a complaint logged along the way even where a popup was returned.
    EXPECT_EQ(LogCapture::Count("Cannot show popup"), 0);
}

}  // namespace
}  // namespace vusk::test

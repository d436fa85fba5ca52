/*
 * Turns a stored JSON document into a SaveGame and holds the list that ties JSON keys to its
 * members. Reading passes three gates in order: the text must parse, its top level must be an
 * object, and the mapping onto a new SaveGame must succeed. The first gate that fails ends the
 * read with its error. MapJson hands the members one after another to the JsonFields visitor, each
 * under a literal key, and a member with a layout of its own, such as the inventory, describes
 * that in its own MapJson. The list only pairs keys with members; it checks and corrects no
 * values.
 */
#include "platform/net/JsonMapping.h"
#include "progression/mastery/PlayerChallenge.h"
#include "state/SaveGame.h"

namespace vusk {

// The caller gets either a filled SaveGame or a Failure that carries the reason, never a half-read
// state, because the object stays local until the mapping has succeeded.
Result<std::shared_ptr<SaveGame>> SaveGame::Factory::Read(std::string_view document) {
    const auto json = ParseJson(document);
    // This has to come before the next test, which dereferences the parse result. The parser's
    // error is passed on unchanged.
    if (!json) return Failure{json.Error()};
    // Text can be valid JSON and still be no save: `[]` and `42` both parse but have no keys to
    // map, so they end here.
    if (!json->is_object()) return Failure{"the document is no JSON object"};
    // The SaveGame is created only once the document has an object to offer, so text that fails
    // the earlier tests costs no allocation.
    auto saveGame = Create();
    // FromJson writes straight into the new object, so a failure may come after some members have
    // been set. Returning the Failure drops the only pointer held here, and with it the partial
    // values.
    if (const auto read = FromJson(*json, *saveGame); !read) return Failure{read.Error()};
    return saveGame;
}

// This is the stored order, which is that in which the members came into the game. New ones go
// last.
void SaveGame::MapJson(JsonFields& field) {
    // The strings are the stored keys and are independent of the C++ names. A member can be
    // renamed freely while its string stays, but a changed string no longer matches documents
    // written under the old one. Both version numbers are mapped like ordinary members; Read
    // itself compares neither.
    field("version", version);
    field("dataVersion", dataVersion);
    field("isMusicEnabled", isMusicEnabled);
    field("isSFXEnabled", isSFXEnabled);
    field("lastModifiedUtc", lastModifiedUtc);
    field("buildings", buildings);
    field("units", units);
    field("operations", operations);
    field("patrols", patrols);
    field("tutorialOp", tutorialOp);
    field("totalSpawnedOpsCount", totalSpawnedOpsCount);
    field("finishedOpsCount", finishedOpsCount);
    field("lastHotspotId", lastHotspotId);
    field("timeLastHotspot", timeLastHotspot);
    field("hotspots", hotspots);
    // This nests a whole object under one key. Inventory::MapJson decides what is inside, so a
    // change there alters the save format as well.
    field("inventory", inventory);
    field("lastLoginUtc", lastLoginUtc);
    field("lastNewsShownUtc", lastNewsShownUtc);
    field("buildingUpgrades", buildingUpgrades);
    field("unitUpgrades", unitUpgrades);
    // The digit is part of each key, so these three are separate entries and not elements of one
    // array. A further one would need its own line, and by the rule above that line goes at the
    // end of the list, not here.
    field("unitUpgradesArea0", unitUpgradesArea0);
    field("unitUpgradesArea1", unitUpgradesArea1);
    field("unitUpgradesArea2", unitUpgradesArea2);
    field("buildingUpgradesIndividual", buildingUpgradesIndividual);
    field("buildingStates", buildingStates);
    field("bonusTicketRandomOpCount", bonusTicketRandomOpCount);
    field("bonusTicketT2OpCount", bonusTicketT2OpCount);
    field("bonusTicketT3OpCount", bonusTicketT3OpCount);
    field("unplacedPurchases", unplacedPurchases);
    field("highscoreUpdateCoins", highscoreUpdateCoins);
    field("leagueInstanceIds", leagueInstanceIds);
    field("pastLeagueInstanceIds", pastLeagueInstanceIds);
    field("homeBaseCountryName", homeBaseCountryName);
    field("homeBaseCityName", homeBaseCityName);
    field("homeBaseTwoLetterCode", homeBaseTwoLetterCode);
    field("purchasedItems", purchasedItems);
    field("totalPurchasedItemsCount", totalPurchasedItemsCount);
    field("language", language);
    field("avatar", avatar);
    // The step and the finished flag are stored as two independent values. The mapping derives
    // neither from the other, so code that changes one has to keep the other in step.
    field("tutorial2StepIndex", tutorial2StepIndex);
    field("isTutorial2Finished", isTutorial2Finished);
    field("isMetricUnits", isMetricUnits);
    field("achievementSaveData", achievementSaveData);
    field("pendingAchievements", pendingAchievements);
    field("playerName", playerName);
    field("pendingRewards", pendingRewards);
    field("hasUserConfirmedLegalPolicies", hasUserConfirmedLegalPolicies);
    field("hasUserConfirmedAppTransparency", hasUserConfirmedAppTransparency);
    field("pendingSubtractCurrencies", pendingSubtractCurrencies);
    field("sentSubtractCurrencies", sentSubtractCurrencies);
    field("dailyScore", dailyScore);
    field("dailyRank", dailyRank);
    field("dailyTier", dailyTier);
    field("lastLoginRewardUtc", lastLoginRewardUtc);
    field("nextLoginDayBase0", nextLoginDayBase0);
    field("loginBonusStartTime", loginBonusStartTime);
    field("unlockHints", unlockHints);
    field("newUnitUnlocks", newUnitUnlocks);
    // Inventory::CheckAvatarItemsHints appends each avatar id here once and uses the list to tell
    // which ids have had their hint. If the list were lost from the save, the owned avatar items
    // would all raise their hints again. Its length is also the mark up to which the achievement
    // count is raised.
    field("newAvatarUnlocks", newAvatarUnlocks);
    field("isSoftLaunchRouteTerritory", isSoftLaunchRouteTerritory);
    field("lastSimulationTimeUtc", lastSimulationTimeUtc);
    field("verifiedSpawnedOpsCount", verifiedSpawnedOpsCount);
    field("nextPrioOp", nextPrioOp);
    field("timeNextPrioOp", timeNextPrioOp);
    field("comboExpiration", comboExpiration);
    field("comboXP", comboXP);
    field("comboLevel", comboLevel);
    field("hasFirstPrioOp", hasFirstPrioOp);
    field("rateAppConditions", rateAppConditions);
    field("leagueEndInfos", leagueEndInfos);
    field("isFirstSession", isFirstSession);
    field("sessionCount", sessionCount);
    field("isFirstRealPurchase", isFirstRealPurchase);
    field("totalGameTime", totalGameTime);
    field("isFirstPurchase", isFirstPurchase);
    field("highestComboLevel", highestComboLevel);
    field("startLocation", startLocation);
    field("startTwoLetterCountryCode", startTwoLetterCountryCode);
    field("startRegionName", startRegionName);
    field("startCountryName", startCountryName);
    field("lastFinishedDailyLeagueId", lastFinishedDailyLeagueId);
    field("isMapDarkMode", isMapDarkMode);
    // The spelling of this key is part of the stored format. Altering even one letter would make
    // the reader look for a different key than the one existing documents contain.
    field("isMapSatteliteMode", isMapSatteliteMode);
    field("locationServiceStatus", locationServiceStatus);
    field("playerStats", playerStats);
    field("loginMethod", loginMethod);
    field("playerId", playerId);
    field("isOptionalRegistrationHintShown", isOptionalRegistrationHintShown);
    field("buildingsGeocodingQuota", buildingsGeocodingQuota);
    field("progOpRerollCounter", progOpRerollCounter);
    field("isValidInitialProgOp", isValidInitialProgOp);
    field("currentProgOpGUID", currentProgOpGUID);
    field("currentProgOpUnitId", currentProgOpUnitId);
    field("isProgOpTutorialFinished", isProgOpTutorialFinished);
    field("isMasteryTutorialFinished", isMasteryTutorialFinished);
    field("dailyChallenges", dailyChallenges);
    field("weeklyChallenges", weeklyChallenges);
    field("isTutorialChallengeClaimed", isTutorialChallengeClaimed);
    field("dailyChallengeResetTimeUtc", dailyChallengeResetTimeUtc);
    field("weeklyChallengeResetTimeUtc", weeklyChallengeResetTimeUtc);
    field("masterySet", masterySet);
    field("playerTitleIndex", playerTitleIndex);
    field("masteryTutorialStepIndex", masteryTutorialStepIndex);
    // This is the counterpart of newAvatarUnlocks for player titles:
    // Inventory::CheckPlayerTitlesHints adds an id once and gives a hint only when it was added,
    // so the entries must outlast the session.
    field("newPlayerTitleUnlocks", newPlayerTitleUnlocks);
    field("isRequestingAccountDeletion", isRequestingAccountDeletion);
    field("isStatusBarEnabled", isStatusBarEnabled);
    field("hasUnclaimedDailyFreeBundle", hasUnclaimedDailyFreeBundle);
    field("dailyFreeBundleResetTimeUtc", dailyFreeBundleResetTimeUtc);
    field("prioCallCooldownTime", prioCallCooldownTime);
    field("prioCallDespawnTime", prioCallDespawnTime);
    field("timeLastRateApp", timeLastRateApp);
    field("timeNextIceCreamTruck", timeNextIceCreamTruck);
    field("roamers", roamers);
    field("spawnsToIceCreamTruck", spawnsToIceCreamTruck);
    field("tutorial3StepIndex", tutorial3StepIndex);
    field("isTutorial3Finished", isTutorial3Finished);
    field("isAvatarTutorialFinished", isAvatarTutorialFinished);
    field("isMasteryTutorial2Finished", isMasteryTutorial2Finished);
    field("masteryTutorial2StepIndex", masteryTutorial2StepIndex);
    field("isHotspotTutorialFinished", isHotspotTutorialFinished);
    field("hotspotTutorialStepIndex", hotspotTutorialStepIndex);
    field("disableOpZoom", disableOpZoom);
    field("isInterstitialActive", isInterstitialActive);
    field("accountCreationDateUtc", accountCreationDateUtc);
    field("sessionId", sessionId);
    field("startedBuildingUpgrades", startedBuildingUpgrades);
    field("startedUnitUpgrades", startedUnitUpgrades);
    field("areaNames", areaNames);
    field("areas", areas);
    field("isAreasTutorialFinished", isAreasTutorialFinished);
    field("gifts", gifts);
    field("spawnsToGift", spawnsToGift);
    field("lastInfoScreenShownDate", lastInfoScreenShownDate);
    field("lastInfoScreenShownId", lastInfoScreenShownId);
    field("pendingAchievementRewards", pendingAchievementRewards);
    field("dailyLogin2DTO", dailyLogin2DTO);
    field("rankingInstanceIds", rankingInstanceIds);
    // A new member is added after this line, with a key that is not used above.
    field("guidAutoCollectOp", guidAutoCollectOp);
}

}  // namespace vusk

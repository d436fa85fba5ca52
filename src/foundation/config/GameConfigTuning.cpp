// What `GameConfig` reads from the balancing table, the title data and the deployment's settings.

#include "foundation/config/GameConfig.h"
#include "foundation/settings/IGameSettings.h"
#include "foundation/settings/ITitleData.h"
#include "platform/base/Settings.h"

namespace vusk {
namespace {

// Names the bare third argument of the settings getters, so that the calls can be read.
constexpr bool WithoutWarning = false;
// Turns a spawn interval of 45 seconds into 4.5.
constexpr float FastOpSpawnTimeFactor = 0.1F;
constexpr float SecondsPerMinute = 60;
constexpr std::string_view AndroidStorePage = "market://details?id=";
constexpr std::string_view IOSStorePage = "itms-apps://itunes.apple.com/app/id";

}  // namespace

std::string GameConfig::StarterPackId() const {
    return gameSettings->GetString("starterPackId", "starter002");
}

int GameConfig::LoginOperationsDuration() const {
    return gameSettings->GetInt("loginOperationsDuration", 20);
}

int GameConfig::LoginOperationsCount() const {
    return gameSettings->GetInt("loginOperationsCount", 3);
}

// Scales the spawn and despawn times below alike. The switch is looked at in every call, so
// toggling it affects the next value read, not one a caller has kept.
float GameConfig::OpSpawnTimeFactor() const {
    return isFastOpSpawns ? FastOpSpawnTimeFactor : 1;
}

float GameConfig::OperationsSpawnInterval() const {
    // The cast comes first so that the product keeps its fraction, as in 4.5 seconds.
    return static_cast<float>(titleData->GetInt("OperationsSpawnTimer", 45)) * OpSpawnTimeFactor();
}

float GameConfig::OperationsSpawnRandomInterval() const {
    return static_cast<float>(titleData->GetInt("OperationsSpawnTimerVariation", 45)) *
           OpSpawnTimeFactor();
}

float GameConfig::OperationDespawnIntervalSeconds() const {
    // The setting is in minutes: 10 becomes 600 seconds, or 60 with fast spawns.
    return static_cast<float>(gameSettings->GetInt("operationsDespawnTimer", 10)) *
           SecondsPerMinute * OpSpawnTimeFactor();
}

int GameConfig::MaxOperationsCount() const {
    return gameSettings->GetInt("operationsMaximumActive", 5);
}

int GameConfig::MaxOperationsCountBuildingBonus() const {
    return gameSettings->GetInt("operationsMaximumBonusPerBuilding", 2);
}

float GameConfig::MinutesPausedToNewSession() const {
    return gameSettings->GetFloat("minutesPausedToNewSession", 20, WithoutWarning);
}

float GameConfig::SecondsAppResumeLoadingDuration() const {
    return gameSettings->GetFloat("secondsAppResumeLoadingDuration", 4, WithoutWarning);
}

std::int64_t GameConfig::DailyFreeBundleEMeralds() const {
    // Read as an int and widened afterwards, so the setting is limited to the range of int.
    return gameSettings->GetInt("dailyFreeBundleEMeralds", 10);
}

// Also a factor in the row number of FindBuildingUpgradeData. Changing it moves every area after
// the first to other rows, so the table has to change with it.
int GameConfig::MaxBuildingsPerArea() const {
    return gameSettings->GetInt("maxBuildingsPerArea", 16, WithoutWarning);
}

int GameConfig::MaxBuildingsPerTypePerArea() const {
    // Comes from the title data while the area's total comes from the game settings, so changing
    // one leaves the other as it was. By default, four types with 4 buildings each make up the
    // total of 16.
    return titleData->GetInt("maxBuildingsPerAreaPerType", 4);
}

int GameConfig::MaxPlayAreas() const {
    return gameSettings->GetInt("maxAreaCount", 2);
}

// The number of consecutive rows that each building takes up in the upgrade table; it must agree
// with how the table is laid out.
int GameConfig::MaxBuildingUpgrades() const {
    return gameSettings->GetInt("maxBuildingUpgrades", 8);
}

// The row count of each tier in both the unit cost and the unit upgrade table. A new value needs
// both tables laid out anew.
int GameConfig::MaxUnitUpgrades() const {
    return gameSettings->GetInt("maxUnitUpgrades", 8);
}

int GameConfig::MinutesPausedToNewInterstitialsSession() const {
    return titleData->GetInt("MinutesPausedToNewInterstitialsSession", 60);
}

std::string GameConfig::PlayFabTitleId() const {
    return settings->Get("titleId", "VUSK");
}

std::string GameConfig::PlayFabTitleIdStage() const {
    return settings->Get("titleIdTestStage", "VUSKTEST");
}

std::string GameConfig::RankingSecret() const {
    return settings->Get("rankingSecret");
}

std::string GameConfig::VerifySecret() const {
    return settings->Get("verifySecret");
}

std::string GameConfig::AttributionAppToken() const {
    return settings->Get("adjustAppToken");
}

std::string GameConfig::MetaAppId() const {
    return settings->Get("metaAppId");
}

std::string GameConfig::GetAppStoreUrl() const {
    const std::string packageId = settings->Get("appPackageId");
    // The test prevents a link that ends without an id. The address uses Android's market scheme.
    return packageId.empty() ? "" : std::string(AndroidStorePage).append(packageId);
}

std::string GameConfig::TALQStoreLinkIOS() const {
    // The prefix already ends in "id", so the stored value is only what follows it.
    return talqIOSAppId.empty() ? "" : std::string(IOSStorePage) + talqIOSAppId;
}

std::string GameConfig::TALQStoreLinkAndroid() const {
    return talqAndroidAppId.empty() ? "" : std::string(AndroidStorePage) + talqAndroidAppId;
}

}  // namespace vusk

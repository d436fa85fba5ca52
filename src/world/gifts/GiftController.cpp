/*
 * Places gifts at points of interest, removes them when they get too old, and rolls what they
 * contain. Successful operation spawns feed a countdown; when it runs out, a gift appears at a
 * random suitable place and the countdown is rolled again. A routine looks for expired gifts every
 * few seconds once the save game and scenes are loaded. The reward table, grouped by place type,
 * decides which places qualify and which gift they give.
 */
#include "world/gifts/GiftController.h"

#include "core/audio/AudioController.h"
#include "core/hub/GameController.h"
#include "core/startup/CoroutineRunner.h"
#include "core/time/VuskDateTime.h"
#include "foundation/config/GameConfig.h"
#include "foundation/settings/IGameSettings.h"
#include "foundation/util/CalendarExtensions.h"
#include "foundation/util/NumberExtensions.h"
#include "foundation/util/RandomExtensions.h"
#include "foundation/util/TextExtensions.h"
#include "map/poi/POIController.h"
#include "platform/base/Log.h"
#include "services/tracking/ITracking.h"
#include "state/SaveGame.h"
#include "ui/popups/PopupHelper.h"
#include "world/gifts/SceneGift.h"
#include "world/operations/OperationsController.h"
#include "world/spawning/SceneObjects.h"
#include "world/spawning/SpawnController.h"

namespace vusk {
namespace {

constexpr std::size_t MaxGifts = 10;
// Six decimals of a degree of latitude are about 0.11 metres.
constexpr int CoordsPrecision = 6;
constexpr double DespawnCheckSeconds = 5;

}  // namespace

// The countdown works on the save game's own counter through the member pointer. The two keys name
// the settings for its range.
GiftController::GiftController()
    : countdown({.counter = &SaveGame::spawnsToGift,
                 .counterName = "spawnsToGift",
                 .surpriseName = "Gift",
                 .minKey = "GiftSpawnsMin",
                 .maxKey = "GiftSpawnsMax"}) {}

void GiftController::Initialize() {
    operationsController->OnAfterOpSpawnSuccess.Subscribe(this,
                                                          &GiftController::OnAfterOpSpawnSuccess);
    gameController->RegisterSaveGameAndAllScenesLoaded(
        this, [this] { coroutineRunner->StartRoutine(DespawnLoop()); });
}

// Built on first use and then kept. The entries point into the config's table, so its rows must
// stay where they are for as long as this map is used.
const GiftController::GiftData& GiftController::AllGiftData() const {
    if (allGiftData.empty())
        for (const LocationRewardsData& row : gameConfig->locationRewards)
            allGiftData[row.poitype].push_back(&row);
    return allGiftData;
}

std::vector<POIType> GiftController::GiftLocations() const {
    std::vector<POIType> types;
    for (const auto& [type, rows] : AllGiftData()) types.push_back(type);
    return types;
}

void GiftController::OnAfterOpSpawnSuccess(const std::shared_ptr<PlayerOperation>& op,
                                           OpSpawnType opSpawnType) {
    if (!countdown.Count(*op, opSpawnType)) return;
    Spawn();
    // Rolled even if Spawn found no place, so a failed attempt waits for a full new countdown
    // instead of trying again at the next operation.
    RerollSpawnCounter();
}

void GiftController::Spawn() {
    auto pois = poiController->FindPOIsForLocationOps(countdown.RollPlayArea());
    // Besides limiting the places, this guarantees that the chosen type has at least one reward
    // row for the random pick below.
    std::erase_if(pois, [this](const auto& poi) { return !AllGiftData().contains(poi->poiType); });
    if (pois.empty()) return Log::Error("Failed to spawn GIFT because start coords where invalid.");

    const auto poi = CommonExtensions::GetRandom(pois);
    auto gift = std::make_shared<PlayerGift>();
    gift->name = VuskExtensions::ClampLength(poi->name, PlayerPOI::MaxPOINameLength);
    gift->id = CommonExtensions::GetRandom(AllGiftData().ValueOr(poi->poiType))->id;
    gift->coords = VuskExtensions::ToLowerPrecision(poi->Coords(), CoordsPrecision);
    gift->spawnTimeUtc = VuskExtensions::TruncateToTenthSecond(VuskDateTime::UtcNow());
    CreateGift(std::move(gift));
    tracking->TrackEvent("GIFTSpawn");
}

void GiftController::CreateGift(std::shared_ptr<PlayerGift> playerGift) {
    // With ten gifts in the save game, an eleventh is refused: it is dropped, and no sound plays.
    if (gameController->GetSaveGame()->gifts.size() >= MaxGifts)
        return Log::Error("Too many gifts.");
    spawnController->CreateGift(std::move(playerGift));
    audioController->Play(Clips::CarHorn);
}

// Accepts null, so DespawnOldGifts can pass on a lookup that found no scene object.
void GiftController::Destroy(SceneGift* sceneGift) {
    if (sceneGift) sceneObjects->RemoveFromScene(*sceneGift);
}

Routine GiftController::DespawnLoop() {
    while (true) {
        // Waits before the first check too. The conditions are tested again in each round, as the
        // save game or the session can go away in between.
        co_await RealSeconds{DespawnCheckSeconds};
        // A gift must not vanish behind its own popup.
        if (gameController->GetSaveGame() && gameController->IsPlaySessionValid() &&
            !popupHelper->IsAnyPopupVisible())
            DespawnOldGifts();
    }
}

void GiftController::DespawnOldGifts() {
    const double maxHours = gameSettings->GetDouble("locationGiftDespawnHours", 14);
    // A copy, so that erase_if drops the young gifts only from this list and not from the save
    // game. It also keeps the loop below independent of changes that the removal makes to the
    // saved list.
    auto oldGifts = gameController->GetSaveGame()->gifts;
    std::erase_if(oldGifts, [maxHours](const auto& gift) {
        // At the default of 14 hours, a gift aged exactly 14 hours stays and one aged 14.1 hours
        // goes.
        return (VuskDateTime::UtcNow() - gift->spawnTimeUtc).TotalHours() <= maxHours;
    });
    if (oldGifts.empty()) return;
    Log::Info("Despawn {} gifts", oldGifts.size());
    for (const auto& gift : oldGifts) Destroy(gameController->FindSceneGift(gift.get()));
}

// By default one roll in four gives EMeralds, from a range of 5 to 10, and the others give coins,
// from 100 to 300. The settings are read on each roll, so a changed value applies to the next one.
CurrencyWithAmount GiftController::RollReward() const {
    if (CommonExtensions::ThrowCoin(gameSettings->GetFloat("giftEmeraldsChance", 0.25F)))
        return {CurrencyType::EMeralds, Random::Range(gameSettings->GetInt("giftEmeraldsMin", 5),
                                                      gameSettings->GetInt("giftEmeraldsMax", 10))};
    return {CurrencyType::Coins, Random::Range(gameSettings->GetInt("giftCoinsMin", 100),
                                               gameSettings->GetInt("giftCoinsMax", 300))};
}

}  // namespace vusk

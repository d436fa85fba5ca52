/*
 * Plays the game in steps of five seconds by calling its services, and keeps a diary of what it
 * meets. Each step runs the world, closes popups, records what is there, collects rewards, sends
 * out crews and then buys at most one thing. Purchases pass through offers: two methods list what
 * may be bought, each with its costs and a function that carries it out, and one offer is chosen,
 * paid for and run.
 */
#include "tests/play/TestPlayer.h"

#include "backend/rewards/IRewardsController.h"
#include "core/hub/GameController.h"
#include "core/time/VuskDateTime.h"
#include "foundation/config/GameConfig.h"
#include "state/SaveGame.h"
#include "ui/popups/VuskPopup.h"
#include "world/buildings/BuildingUpgradeTools.h"
#include "world/buildings/SceneBuilding.h"
#include "world/gifts/GiftController.h"
#include "world/gifts/SceneGift.h"
#include "world/operations/OperationsController.h"
#include "world/operations/SceneOperation.h"
#include "world/spawning/SceneObjects.h"
#include "world/units/SceneUnit.h"
#include "world/units/UnitTools.h"
#include "world/units/UnitUpgradeTools.h"

namespace vusk::test {
namespace {

// Also the grain of the diary: its times are multiples of five, and a change that comes and goes
// between two looks is not seen.
constexpr double SecondsBetweenLooks = 5;
constexpr int HomeArea = 0;

/// Stations lie on a spiral around the first.
Vector2d PlaceOfBuilding(std::size_t index) {
    // 2.4 radians is close to the golden angle, so successive stations do not line up, and the
    // square root keeps their density even. Index 0 lies at the centre, 1 at 230 meters and 4 at
    // 460.
    const double angle = 2.4 * static_cast<double>(index);
    const double meters = 230 * std::sqrt(index);
    return TestWorld::At(meters * std::cos(angle), meters * std::sin(angle));
}

bool IsFree(const PlayerUnit& unit) {
    return unit.IsBuilt() && unit.assignedOperationGuid.value_or("").empty();
}

}  // namespace

TestPlayer::TestPlayer(TestWorld& game) : game(game) {
    game.frameSeconds = 0.25;
    game.Begin();
    SceneBuilding& station = game.AddBuilding(BuildingType::Firestation);
    game.SetLevel(station, 1);
    game.AddUnit(station);
    game.AddUnit(station);
}

void TestPlayer::Play(TimeSpan duration) {
    // A step that has begun is played in full, so 12 seconds of play become 15. The clock goes on
    // from one call to the next.
    for (const double end = now + duration.TotalSeconds(); now < end; now += SecondsBetweenLooks) {
        game.Run(SecondsBetweenLooks);
        for (VuskPopup* popup : FindAllInScene<VuskPopup>())
            if (!popup->IsHiding()) popup->Hide();
        // Looks before acting, so that the diary holds what the game came to by itself.
        Look();
        Collect();
        for (SceneOperation* operation : std::vector(game.Get<SceneObjects>().AllSceneOperations()))
            Dispatch(*operation);
        Shop();
    }
}

void TestPlayer::Look() {
    const SaveGame& saved = game.Saved();
    for (const auto& operation : saved.operations) {
        // Insertion succeeds only at the first sight of a guid. With new operations at 10 and 40
        // seconds, the look at 35 records a wait of 25, and the one at 40 starts again from 0.
        if (seenOperations.insert(operation->guid).second) lastNewOperation = now;
        diary.metPriorityOperation |= operation->isPrio;
    }
    diary.longestWaitForAnOperation =
        std::max(diary.longestWaitForAnOperation, now - lastNewOperation);
    diary.metHotspot |= !saved.hotspots.empty();
    diary.metTruck |= !saved.roamers.empty();

    for (const auto& unit : saved.units) {
        auto& [state, since] = unitStateSince[unit->guid];
        // Waiting at home restarts the clock at each look and so never counts. The old state must
        // be compared before the next line replaces it.
        if (state != unit->state || state == PlayerUnitState::IdleAtBuilding) since = now;
        state = unit->state;
        diary.longestUnitState = std::max(diary.longestUnitState, now - since);
    }
}

void TestPlayer::Collect() {
    const auto& objects = game.Get<SceneObjects>();
    // Goes through a copy, since collecting may change the list that the scene keeps.
    for (SceneOperation* operation : std::vector(objects.AllSceneOperations())) {
        if (!operation->IsFinished() || operation->IsRewardCollected()) continue;
        ++diary.operationsCollected;
        diary.coinsEarned += operation->GetTotalRewards().ValueOr(CurrencyType::Coins);
        operation->CollectReward();
    }
    for (SceneGift* gift : std::vector(objects.AllSceneGifts())) {
        ++diary.gifts;
        game.Get<IRewardsController>().CollectLocationGiftReward(
            game.Get<GiftController>().RollReward().ToDictionary());
        game.Get<GiftController>().Destroy(gift);
    }
}

void TestPlayer::Dispatch(SceneOperation& operation) {
    const PlayerOperation& record = *operation.playerOperation;
    auto& operations = game.Get<OperationsController>();
    if (record.state != PlayerOperationState::Idle || !operations.FindAssignedUnits(record).empty())
        return;

    // All or none, or half-served operations could wait for each other's units for ever.
    std::vector<SceneUnit*> crew;
    for (const std::string& name : record.GetData()->unitsnames) {
        const auto& units = game.Get<SceneObjects>().AllSceneUnits();
        const auto found = std::ranges::find_if(units, [&](SceneUnit* unit) {
            // An operation may name the same unit twice. The count skips vehicles already chosen,
            // so that two different ones are needed.
            return unit->playerUnit->Unitname() == name && IsFree(*unit->playerUnit) &&
                   std::ranges::count(crew, unit) == 0;
        });
        if (found == units.end()) return;
        crew.push_back(*found);
    }
    for (SceneUnit* unit : crew) OperationsController::Assign(operation, *unit);
}

// Saves up for the offer with the fewest coins: while that one is out of reach, nothing else is
// bought. Between equal offers the first wins, and those for units are listed first.
void TestPlayer::Shop() {
    std::vector<Offer> offers;
    AddUnitOffers(offers);
    AddBuildingOffers(offers);
    // Offers that lack tickets have to go before the choice. One that cost the fewest coins would
    // otherwise be chosen at every step and hold up all other purchases.
    std::erase_if(offers,
                  [this](const Offer& offer) { return !game.Hub().CanAffordTickets(offer.costs); });
    const auto cheapest = std::ranges::min_element(
        offers, {}, [](const Offer& offer) { return offer.costs.Coins(); });
    if (cheapest == offers.end() || !game.Hub().CanAfford(cheapest->costs)) return;

    game.Hub().Consume(cheapest->costs);
    cheapest->take();
    diary.purchaseTimes.push_back(now);
}

void TestPlayer::AddBuildingOffers(std::vector<Offer>& offers) {
    auto& tools = game.Get<BuildingTools>();
    auto& upgrades = game.Get<BuildingUpgradeTools>();
    const auto& buildings = game.Saved().buildings;
    for (const auto& building : buildings) {
        if (!building->IsBuilt() || upgrades.IsUpgradeInProgress(building.get()) ||
            upgrades.HasMaxBuildingUpgradeLevel(*building))
            continue;
        offers.push_back(
            {upgrades.GetBuildingUpgradeCosts(building.get()), [this, &upgrades, building] {
                 upgrades.UpgradeBuilding(*building);
                 ++diary.buildingUpgrades;
             }});
    }

    if (tools.HasMaxBuildingCount(HomeArea, true)) return;
    const auto& types = game.Get<GameConfig>().BuildingsInGame();
    // The type changes with the number of buildings. With four types, one building leads to index
    // 2, two to 3 and three to 0.
    const BuildingType type = types[(buildings.size() + 1) % types.size()];
    offers.push_back({tools.GetNextBuildingCosts(type, HomeArea),
                      [this, &tools, type, place = PlaceOfBuilding(buildings.size())] {
                          // Asked before the building is added, while the next one is still the
                          // one being bought.
                          const int seconds = tools.GetNextBuildingDuration(type, HomeArea);
                          StartBuilding(*game.AddBuilding(type, place).playerBuilding, seconds);
                      }});
}

void TestPlayer::AddUnitOffers(std::vector<Offer>& offers) {
    auto& tools = game.Get<UnitTools>();
    auto& upgrades = game.Get<UnitUpgradeTools>();
    const auto& homes = game.Get<SceneObjects>().AllSceneBuildings();
    for (const UnitsData& data : game.Get<GameConfig>().units.dataArray) {
        // Without a building that may house this vehicle no purchase is offered, but an upgrade
        // still can be.
        const auto home = std::ranges::find_if(homes, [&](SceneBuilding* building) {
            return game.Hub().CanSetBase(*building->playerBuilding, data, nullptr);
        });
        if (home != homes.end() && tools.IsUnlocked(data, HomeArea) &&
            !tools.HasMaxUnitCount(data, HomeArea))
            offers.push_back(
                {*tools.GetNewUnitCosts(data, HomeArea), [this, &tools, &data, building = *home] {
                     const int seconds = tools.GetNextUnitDuration(data, HomeArea);
                     StartBuilding(*game.AddUnit(*building, data.unitname).playerUnit, seconds);
                 }});

        if (tools.HasUnit(data, HomeArea) && !upgrades.IsUnitUpgradeInProgress(&data, HomeArea) &&
            !upgrades.HasMaxUnitUpgradeLevel(data, HomeArea))
            offers.push_back(
                {upgrades.GetUnitUpgradeCosts(data, HomeArea), [this, &upgrades, &data] {
                     upgrades.UpgradeUnit(data, HomeArea);
                     ++diary.unitUpgrades;
                 }});
    }
}

// The finish is counted from the stored start, not from a second look at the clock, so the two lie
// exactly as far apart as the duration says.
void TestPlayer::StartBuilding(PurchaseTime& record, int seconds) {
    record.purchaseDuration = seconds;
    record.purchaseTimeStartUtc = VuskDateTime::UtcNow();
    record.purchaseTimeFinishUtc = record.purchaseTimeStartUtc.AddSeconds(seconds);
}

}  // namespace vusk::test

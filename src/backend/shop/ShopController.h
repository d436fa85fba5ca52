#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/DateTime.h"
#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"

namespace vusk {

class Costs;
class GameController;
class IGameSettings;
class ISaveGameManager;
class ITracking;
class PlayAreasController;
class PopupHelper;
class TrackingController;
class TutorialInteractionController;
class UnlockHintsController;
struct UnitsData;
struct UnplacedPurchase;
enum class BuildingType;
enum class InventoryAddReason;
enum class ShopItemCategory;

/// Takes the game's currencies for buildings, units and upgrades, keeps what was bought or picked
/// up until the player places it, and renews the daily free bundle. It never saves: its callers do.
class ShopController : public Owner {
public:
    using Action = std::function<void()>;
    using Purchases = std::vector<std::shared_ptr<UnplacedPurchase>>;

    static constexpr const char* DailyFreeBundleId = "dailyfreebundle001";

    void FixedTick();

    /// The area for which the shop's rows buy.
    int SelectedPlayArea() const;

    /// Asks the player to confirm, or to make up a shortfall with emeralds; the main tutorial asks
    /// nothing and takes what there is. Only a frame's first call counts. The callbacks may be
    /// empty, and the last three arguments only dress the question.
    void Purchase(const Costs& costs, const std::string& id, bool isUpgrade, Action onSuccess,
                  Action onGoToShop, ShopItemCategory category, const std::string& itemSprite,
                  Color itemColor);
    /// For what the player has confirmed elsewhere, such as a new area or a relocation.
    void PurchaseNonShopItem(const Costs& costs, Action callbackSuccess,
                             const std::string& trackingCategory, const std::string& trackingId);
    /// Records a building that is paid for, and asks for its placement.
    void PurchaseBuilding(BuildingType buildingType, int playArea);

    // The new purchase comes first among the unplaced ones. It has no GUID yet.
    std::shared_ptr<UnplacedPurchase> AddToInventory(BuildingType buildingType,
                                                     InventoryAddReason addReason, int playArea);
    std::shared_ptr<UnplacedPurchase> AddToInventory(const UnitsData& unitsData,
                                                     InventoryAddReason addReason, int playArea);

    /// Hands `GetUnplacedPurchase` to the map screen.
    void RequestPlacePurchase(int playArea);
    /// The area's newest purchase, else the newest without an area, else null.
    std::shared_ptr<UnplacedPurchase> GetUnplacedPurchase(int playArea) const;
    // These list the newest first.
    Purchases FindUnplacedPurchases(int playArea) const;
    Purchases FindPurchasesWithoutArea() const;
    /// Ask once the relocated building itself has left the list.
    Purchases FindUnitsLinkedToRelocatedBuilding(int playArea) const;
    std::shared_ptr<UnplacedPurchase> FindByGuid(const std::string& guid) const;
    void RemovePurchaseFromList(const std::shared_ptr<UnplacedPurchase>& purchase);

    /// Ties the clicks in a shop tab to the event of its opening.
    const std::string& CurrentPageViewId() const { return currentPageViewId; }
    std::string GeneratePageViewId();

    Event<> OnRequestPlacePurchase;
    Event<> OnBuildingAddedFromRelocate;

private:
    using Payment = std::function<void(const Costs&)>;

    void OfferEmeralds(const Costs& costs, Payment pay, Action goToShop, Action cancel);
    Costs CutToBalances(Costs costs, const std::string& id) const;
    bool TryConsume(const Costs& costs);
    void TrackPurchase(const Costs& costs, const std::string& id, ShopItemCategory category);
    void GoToEmeralds() const;

    std::shared_ptr<UnplacedPurchase> AddToInventory(ShopItemCategory itemCategory,
                                                     std::string itemId, int playArea,
                                                     InventoryAddReason addReason);
    Purchases FindPurchases(const std::function<bool(const UnplacedPurchase&)>& matches) const;

    bool ShouldShowDailyFreeBundle() const;
    DateTime NextDailyResetUtc() const;

    Inject<GameController> gameController;
    Inject<IGameSettings> gameSettings;
    Inject<ISaveGameManager> saveGameManager;
    Inject<ITracking> tracking;
    Inject<PlayAreasController> playAreasController;
    Inject<PopupHelper> popupHelper;
    Inject<TrackingController> trackingController;
    Inject<TutorialInteractionController> tutorialInteractionController;
    Inject<UnlockHintsController> unlockHintsController;

    std::int64_t frameCountLastPurchase = -1;
    std::string currentPageViewId;
};

}  // namespace vusk

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vusk {

struct Costs;
struct UnitsData;
enum class BuildingType;
enum class ShopItemCategory;

enum class UpgradePhase { UpgradeStarted, UpgradeFinished };
enum class ResourceChange { Positive, Negative };

/// Turns what happens in the game into analytics events.
/// Placeholder: it tracks nothing yet.
class TrackingController {
public:
    void TrackDailyLoginBonus(int /*day*/, bool /*isDoubled*/) {}
    void TrackResourceChange(const Costs& /*resources*/, const std::string& /*itemCategory*/,
                             const std::string& /*itemId*/, ResourceChange /*change*/) {}
    void TrackResourceChange(std::string_view /*resource*/, const std::string& /*itemType*/,
                             const std::string& /*itemId*/, std::int64_t /*amount*/) {}
    void TrackNewBuildingStarted(BuildingType /*buildingType*/, const std::string& /*guid*/) {}
    void TrackNewUnit(const std::string& /*unitName*/, const std::string& /*guid*/,
                      UpgradePhase /*phase*/, int /*buildTimeElapsed*/) {}
    void TrackUnitUpgrade(const UnitsData& /*unitsData*/, const std::string& /*trackingId*/,
                          UpgradePhase /*phase*/, int /*buildTimeElapsed*/) {}
    void TrackShopPageOpen(ShopItemCategory /*pageId*/, const std::vector<std::string>& /*itemIds*/,
                           const std::string& /*transactionId*/,
                           const std::string& /*pageViewId*/) {}
    void TrackShopItemClick(const std::string& /*itemId*/, int /*itemPagePosition*/,
                            const std::string& /*transactionId*/,
                            const std::string& /*pageViewId*/) {}
    static std::string GenerateTrackingId(const UnitsData* /*unitsData*/, int /*playArea*/) {
        return {};
    }
};

}  // namespace vusk

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Inject.h"
#include "world/operations/SpawnRequirement.h"

namespace vusk {

class GameConfig;
class ISaveGameManager;
class OperationsController;
class POIController;
class WeatherManager;
struct HotspotsData;
struct OperationsData;
struct PlayerHotspot;
struct PlayerPOI;
struct UnitsData;
enum class POIType;
enum class WeatherTag;

using OperationRows = std::vector<const OperationsData*>;

/// The rows of the operation table that need the same combination of units.
struct OperationsGroup {
    using UnitCounts = std::map<std::string, int>;

    bool CanComplete(const UnitCounts& units) const;

    UnitCounts unitsCount;
    OperationRows operationsDatas;
};

/// The side of `OperationsController` that says which rows a new operation may have: those that the
/// area's units can solve, narrowed to what fits the place and differs from what is on the map.
class OperationCandidates {
public:
    /// What one spawn attempt is after.
    struct Request {
        int playArea = 0;
        SpawnRequirement requirement = SpawnRequirement::Default;
        /// Null outside a hotspot.
        std::shared_ptr<PlayerHotspot> hotspot;
        bool isPOIOp = false;
        bool isWeatherOp = false;
    };

    struct Candidates {
        /// The last resort.
        OperationRows all;
        OperationRows possible;
        bool isPOIOp = false;
    };

    /// A row with the point of interest where it happens; both are null when nothing fits.
    struct LocatedRow {
        const OperationsData* row = nullptr;
        std::shared_ptr<PlayerPOI> poi;
    };

    /// In the order in which the combinations first appear.
    static std::vector<OperationsGroup> InitOperationCache(const GameConfig& gameConfig);
    /// `units` holds a name for each unit.
    static OperationRows GetAllPossibleOperations(const std::vector<std::string>& units,
                                                  const std::vector<OperationsGroup>& cache);
    OperationRows GetAllPossibleOperation(const std::vector<std::string>& units) const;
    /// What the area's built units can solve in that hotspot, or outside any for null.
    OperationRows FindPossibleOperations(const HotspotsData* hotspotData, int playArea) const;
    Candidates FindCandidates(const Request& request, const std::string& lastSpawnedOpTitle) const;

    /// Leaves out the rows that `isUnwanted`, unless that would be all.
    static OperationRows FilterWithRollback(
        const OperationRows& operations,
        const std::function<bool(const OperationsData&)>& isUnwanted);
    static bool AreSameUnits(const std::vector<std::string>& list1,
                             const std::vector<std::string>& list2);
    OperationRows FilterPOIOps(const OperationRows& ops, int playArea) const;
    static bool FitsPOITags(POIType tag, const OperationsData& operationsData);
    OperationRows FilterWeatherOps(const OperationRows& ops, int playArea,
                                   bool rollbackOnEmptyResult) const;
    static bool FitsWeatherTags(const std::vector<WeatherTag>& userWeatherTags,
                                const OperationsData& op);

    /// Weighted by spawn priority, with one extra share for the last row. Null for no rows.
    static const OperationsData* GetRandomWithPriority(const OperationRows& ops);
    /// Near a hotspot it prefers the points closest to that.
    LocatedRow FindLocationBasedOp(const OperationRows& possibleOps, const PlayerHotspot* hotspot,
                                   int playArea) const;
    /// The row of the highest priority that fits any of the points, with the first that it fits.
    static LocatedRow FindLocationBasedOp(OperationRows ops,
                                          const std::vector<std::shared_ptr<PlayerPOI>>& pois);

    // Checks of the tables, which log what they find.
    static void VerifyOperationContext(const std::vector<HotspotsData>& hotspots,
                                       const std::vector<OperationsData>& operations);
    static void VerifyOperationUnits(const std::vector<OperationsData>& operations,
                                     const std::vector<UnitsData>& unitsData);

    /// The position in the operation table that the debug requirements spawn.
    int debugSpawnIndex = 0;

protected:
    void CacheOperationGroups();

private:
    OperationRows FilterDiverse(OperationRows rows, const Request& request,
                                const std::string& lastSpawnedOpTitle) const;
    void ApplyRequirement(const Request& request, Candidates& candidates) const;
    OperationRows MatchTutorialFilter(int playArea,
                                      const std::vector<std::string_view>& unitsNames) const;
    OperationRows FindDebugRow() const;
    OperationRows FindTitledRow(std::string_view title) const;

    Inject<GameConfig> gameConfig;
    Inject<ISaveGameManager> saveGameManager;
    Inject<OperationsController> operationsController;
    Inject<POIController> poiController;
    Inject<WeatherManager> weatherManager;

    std::vector<OperationsGroup> operationsGroupsCache;
};

}  // namespace vusk

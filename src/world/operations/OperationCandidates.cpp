/*
 * Narrows the operation table down to the rows that a new operation may use, and picks one of
 * them. CacheOperationGroups has to run first, because lookups read the groups it builds and find
 * nothing in an empty cache. FindPossibleOperations matches an area's units against those groups,
 * FindCandidates filters the result for variety, and a special requirement can replace it at the
 * end. The rows handed around are pointers into the config's table, so that table must stay in
 * place while they or the cache are in use.
 */
#include "world/operations/OperationCandidates.h"

#include <set>

#include "foundation/config/GameConfig.h"
#include "foundation/util/RandomExtensions.h"
#include "map/poi/POIController.h"
#include "map/weather/WeatherManager.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "world/operations/OperationsController.h"

namespace vusk {
namespace {

// Compared letter by letter with the titles in the table. If the row is renamed there,
// FindTitledRow logs an error and the requirement ends up with no candidates.
constexpr std::string_view DoubleFiretruckTitle = "Smokealarm in office triggered";
// A number of points, not a distance: the tenth nearest point counts as near however far away it
// is.
constexpr std::size_t PointsNearHotspot = 10;

bool Contains(const auto& list, const auto& value) {
    return std::ranges::find(list, value) != list.end();
}

// Works on its own copy, so the caller's list stays whole for a rollback. The remaining rows keep
// their order.
OperationRows Without(OperationRows rows, const auto& isUnwanted) {
    std::erase_if(rows, [&](const OperationsData* row) { return isUnwanted(*row); });
    return rows;
}

// Turns a list with repeats into amounts: A, B, A becomes A:2, B:1. The order of the names is
// lost, which lets InitOperationCache compare combinations with a plain equality.
OperationsGroup::UnitCounts CountUnits(const std::vector<std::string>& names) {
    OperationsGroup::UnitCounts counts;
    for (const std::string& name : names) ++counts[name];
    return counts;
}

// A row without tags is not weather specific, and neither is one that has General next to other
// tags.
bool IsWeatherSpecific(const OperationsData& row) {
    return !row.weathertags.empty() && !Contains(row.weathertags, WeatherTag::General);
}

// A row without a context fits any hotspot. Otherwise one shared context is enough.
bool FitsHotspot(const OperationsData& row, const HotspotsData& hotspot) {
    return row.context.empty() ||
           std::ranges::find_first_of(row.context, hotspot.context) != row.context.end();
}

// The sort must be stable: rows of equal priority keep the order they came in, and
// FindLocationBasedOp relies on that to let its shuffle decide between them.
OperationRows HighestPriorityFirst(OperationRows rows) {
    std::ranges::stable_sort(rows, std::greater{}, &OperationsData::spawnpriority);
    return rows;
}

}  // namespace

// Surplus units do no harm, but each amount must be reached. For a need of A:2, owning A:2, B:1 is
// enough, while A:1, B:3 is not.
bool OperationsGroup::CanComplete(const UnitCounts& units) const {
    return std::ranges::all_of(unitsCount, [&](const auto& needed) {
        const auto owned = units.find(needed.first);
        return owned != units.end() && owned->second >= needed.second;
    });
}

void OperationCandidates::CacheOperationGroups() {
    operationsGroupsCache = InitOperationCache(*gameConfig);
}

std::vector<OperationsGroup> OperationCandidates::InitOperationCache(const GameConfig& gameConfig) {
    std::vector<OperationsGroup> groups;
    for (const OperationsData& row : gameConfig.operations) {
        // A group that needs nothing would pass CanComplete even for an area with no units, so
        // such a row must not enter the cache.
        if (row.unitsnames.empty()) {
            Log::Error("Operation with no units found. Id: {}, title: {}", row.id, row.title);
            continue;
        }
        auto counts = CountUnits(row.unitsnames);
        // Compares whole amounts, so rows that list A, B and B, A share a group and are tested
        // once per lookup.
        const auto group = std::ranges::find(groups, counts, &OperationsGroup::unitsCount);
        if (group != groups.end()) group->operationsDatas.push_back(&row);
        else groups.push_back({std::move(counts), {&row}});
    }
    return groups;
}

// Each row sits in exactly one group, so the result has no duplicates. It is ordered by group, not
// by position in the table.
OperationRows OperationCandidates::GetAllPossibleOperations(
    const std::vector<std::string>& units, const std::vector<OperationsGroup>& cache) {
    const auto counts = CountUnits(units);
    OperationRows rows;
    for (const OperationsGroup& group : cache)
        if (group.CanComplete(counts))
            rows.insert(rows.end(), group.operationsDatas.begin(), group.operationsDatas.end());
    return rows;
}

OperationRows OperationCandidates::GetAllPossibleOperation(
    const std::vector<std::string>& units) const {
    return GetAllPossibleOperations(units, operationsGroupsCache);
}

OperationRows OperationCandidates::FindPossibleOperations(const HotspotsData* hotspotData,
                                                          int playArea) const {
    std::vector<std::string> unitNames;
    // One entry per unit, repeats included, since two units of the same name may be needed for one
    // operation.
    for (const auto& unit : operationsController->FindUnitsInPlayArea(playArea))
        unitNames.push_back(unit->Unitname());
    OperationRows rows = GetAllPossibleOperation(unitNames);

    // Inside a hotspot the context decides and exclusive rows stay in. Outside, exclusive rows are
    // dropped, while a row that merely has a context remains.
    if (hotspotData)
        return Without(rows, [&](const auto& row) { return !FitsHotspot(row, *hotspotData); });
    if (const auto removed = std::erase_if(rows, std::mem_fn(&OperationsData::hotspotexclusive)))
        Log::Info("Removed {} hotspot exclusive entries", removed);
    return rows;
}

OperationCandidates::Candidates OperationCandidates::FindCandidates(
    const Request& request, const std::string& lastSpawnedOpTitle) const {
    Candidates candidates;
    candidates.isPOIOp = request.isPOIOp;
    candidates.all = FindPossibleOperations(request.hotspot ? request.hotspot->data.get() : nullptr,
                                            request.playArea);
    candidates.possible = FilterDiverse(candidates.all, request, lastSpawnedOpTitle);
    // For a non-empty input, FilterDiverse comes back empty just when its weather step removed
    // everything. This second attempt starts again from all rows and gives up variety, but still
    // keeps out weather-specific rows.
    if (candidates.possible.empty())
        candidates.possible = Without(candidates.all, IsWeatherSpecific);
    if (candidates.possible.empty()) {
        Log::Warning(
            "Failed to apply filter criterias for unique & diverse ops. Using unfiltered set as "
            "fallback.");
        // These rows were not narrowed to the area's points of interest, so the attempt no longer
        // counts as a POI operation.
        candidates.isPOIOp = false;
        candidates.possible = candidates.all;
    }
    // Comes last because it overwrites both lists, whatever the filters above have left.
    ApplyRequirement(request, candidates);
    return candidates;
}

// The filters run from most to least important. Each works on what the previous one left, and
// those with a rollback skip themselves when they would leave nothing, so a later wish cannot undo
// an earlier one.
OperationRows OperationCandidates::FilterDiverse(OperationRows rows, const Request& request,
                                                 const std::string& lastSpawnedOpTitle) const {
    // A set, so that several operations with the same row are compared once. Operations without a
    // row are passed over.
    std::set<const OperationsData*> onMap;
    for (const auto& op : saveGameManager->GetSaveGame()->operations)
        if (const OperationsData* row = op->GetData()) onMap.insert(row);
    const auto avoidThoseOnMap = [&](auto isAlike) {
        rows = FilterWithRollback(rows, [&](const OperationsData& row) {
            return std::ranges::any_of(onMap, [&](auto* other) { return isAlike(row, *other); });
        });
    };

    rows = FilterWithRollback(rows, [&](auto& row) { return row.title == lastSpawnedOpTitle; });
    avoidThoseOnMap([](auto& a, auto& b) { return a.title == b.title; });
    if (request.isPOIOp) rows = FilterPOIOps(rows, request.playArea);
    // The one step without a rollback. It may leave no rows, which FindCandidates takes as the
    // sign to fall back.
    rows = request.isWeatherOp ? FilterWeatherOps(rows, request.playArea, false)
                               : Without(rows, IsWeatherSpecific);
    // Rows with the same units also have the same number of them, so the next filter matters when
    // this one rolled back. With A, B on the map and the rows A, C and B, A, both have two units
    // and stay; the next filter then drops B, A.
    avoidThoseOnMap([](auto& a, auto& b) { return a.unitsnames.size() == b.unitsnames.size(); });
    avoidThoseOnMap([](auto& a, auto& b) { return AreSameUnits(a.unitsnames, b.unitsnames); });
    return rows;
}

void OperationCandidates::ApplyRequirement(const Request& request, Candidates& candidates) const {
    using enum SpawnRequirement;
    using TutorialUnits::Ambulance;
    using TutorialUnits::Firetruck;

    switch (request.requirement) {
    case FireTruckAndAmbulance:
        candidates.all = MatchTutorialFilter(request.playArea, {Firetruck, Ambulance});
        break;
    case SingleFiretruckInHotspot:
        candidates.all = MatchTutorialFilter(request.playArea, {Firetruck});
        break;
    case SingleAmbulanceInHotspot:
        candidates.all = MatchTutorialFilter(request.playArea, {Ambulance});
        break;
    case FromDebugIndex:
    case FromDebugIndexWithPrio: candidates.all = FindDebugRow(); break;
    case DoubleFiretruck: candidates.all = FindTitledRow(DoubleFiretruckTitle); break;
    // The remaining requirements keep the filtered candidates as they are.
    default: return;
    }
    candidates.possible = candidates.all;
}

// Passes no hotspot, so exclusive rows are left out, and the area's units must still be able to
// solve the row. The names must match in number too: a row that needs two fire trucks does not
// match a single one.
OperationRows OperationCandidates::MatchTutorialFilter(
    int playArea, const std::vector<std::string_view>& unitsNames) const {
    return Without(FindPossibleOperations(nullptr, playArea), [&](const OperationsData& row) {
        return !std::ranges::is_permutation(row.unitsnames, unitsNames);
    });
}

// Takes the row by its position, not its id, and does not ask whether the area has the units for
// it.
OperationRows OperationCandidates::FindDebugRow() const {
    const auto& table = gameConfig->operations.dataArray;
    if (debugSpawnIndex >= 0 && debugSpawnIndex < std::ssize(table))
        return {&table[static_cast<std::size_t>(debugSpawnIndex)]};
    Log::Error("There is no operation at the debug spawn index {}.", debugSpawnIndex);
    return {};
}

OperationRows OperationCandidates::FindTitledRow(std::string_view title) const {
    for (const OperationsData& row : gameConfig->operations)
        if (row.title == title) return {&row};
    Log::Error("There is no operation titled \"{}\".", title);
    return {};
}

// The result is empty just when the input is, so callers can chain such filters without checking
// in between.
OperationRows OperationCandidates::FilterWithRollback(
    const OperationRows& operations, const std::function<bool(const OperationsData&)>& isUnwanted) {
    OperationRows wanted = Without(operations, isUnwanted);
    return wanted.empty() ? operations : wanted;
}

// Order is ignored but repeats count: A, A, B differs from A, B, B.
bool OperationCandidates::AreSameUnits(const std::vector<std::string>& list1,
                                       const std::vector<std::string>& list2) {
    return std::ranges::is_permutation(list1, list2);
}

OperationRows OperationCandidates::FilterPOIOps(const OperationRows& ops, int playArea) const {
    std::set<POIType> types;
    for (const auto& poi : poiController->FindPOIsForLocationOps(playArea))
        types.insert(poi->poiType);
    // A row stays if it fits at least one type found in the area. Without any points each row
    // counts as unwanted, and the rollback returns them all.
    return FilterWithRollback(ops, [&](const OperationsData& row) {
        return std::ranges::none_of(types, [&](POIType type) { return FitsPOITags(type, row); });
    });
}

// An exclusion outweighs General: a row tagged General that excludes one type fits all types but
// that one.
bool OperationCandidates::FitsPOITags(POIType tag, const OperationsData& operationsData) {
    return !Contains(operationsData.poiexclusiontags, tag) &&
           (Contains(operationsData.poitags, POIType::General) ||
            Contains(operationsData.poitags, tag));
}

OperationRows OperationCandidates::FilterWeatherOps(const OperationRows& ops, int playArea,
                                                    bool rollbackOnEmptyResult) const {
    const std::vector<WeatherTag> tags = weatherManager->GetWeatherTagsForOperations(playArea);
    // With no weather to match, nothing is filtered, not even weather-specific rows.
    if (tags.empty()) return ops;
    const auto misfits = [&](const OperationsData& row) { return !FitsWeatherTags(tags, row); };
    return rollbackOnEmptyResult ? FilterWithRollback(ops, misfits) : Without(ops, misfits);
}

// A row without tags does not fit here, although IsWeatherSpecific does not count it as specific
// either. Without user tags nothing fits, not even General.
bool OperationCandidates::FitsWeatherTags(const std::vector<WeatherTag>& userWeatherTags,
                                          const OperationsData& op) {
    return std::ranges::any_of(userWeatherTags, [&](WeatherTag tag) {
        return Contains(op.weathertags, WeatherTag::General) || Contains(op.weathertags, tag);
    });
}

const OperationsData* OperationCandidates::GetRandomWithPriority(const OperationRows& ops) {
    if (ops.empty()) return nullptr;
    int total = 0;
    for (const OperationsData* row : ops) total += row->spawnpriority;

    // With priorities 5, 3 and 2 the draw runs from 0 to 10: 0 to 4 gives the first row, 5 to 7
    // the second, 8 and 9 the third. A 10 passes the loop and gives the last row in the caller's
    // order, which is also what happens when all priorities are 0.
    const int drawn = CommonExtensions::RangeInclusive(0, total);
    int sum = 0;
    for (const OperationsData* row : HighestPriorityFirst(ops)) {
        sum += row->spawnpriority;
        if (sum > drawn) return row;
    }
    return ops.back();
}

OperationCandidates::LocatedRow OperationCandidates::FindLocationBasedOp(
    const OperationRows& possibleOps, const PlayerHotspot* hotspot, int playArea) const {
    using CommonExtensions::Shuffle;

    const auto pois = poiController->FindPOIsForLocationOps(playArea);
    if (pois.empty()) return {};
    const OperationRows rows = Shuffle(possibleOps);

    if (hotspot) {
        auto nearest = pois;
        std::ranges::stable_sort(nearest, {}, [hotspot](const auto& poi) {
            return (poi->coords - hotspot->coords).Length();
        });
        // Cuts to the nearest ten and cannot grow a shorter list. The shuffle below then makes
        // these points equal, so the closest one is not always taken. If none of them fits a row,
        // the search goes on with all points.
        nearest.resize(std::min(nearest.size(), PointsNearHotspot));
        if (LocatedRow found = FindLocationBasedOp(rows, Shuffle(nearest)); found.row) return found;
    }
    return FindLocationBasedOp(rows, Shuffle(pois));
}

OperationCandidates::LocatedRow OperationCandidates::FindLocationBasedOp(
    OperationRows ops, const std::vector<std::shared_ptr<PlayerPOI>>& pois) {
    // Rows form the outer loop, so priority outweighs the order of the points: a lower row gets
    // its turn once the higher ones fit none of them.
    for (const OperationsData* row : HighestPriorityFirst(std::move(ops)))
        for (const auto& poi : pois)
            if (FitsPOITags(poi->poiType, *row)) return {row, poi};
    return {};
}

void OperationCandidates::VerifyOperationContext(const std::vector<HotspotsData>& hotspots,
                                                 const std::vector<OperationsData>& operations) {
    std::set<std::string> settled;
    for (const OperationsData& row : operations)
        settled.insert(row.context.begin(), row.context.end());
    // The set starts with the contexts that rows use. An insert that succeeds therefore means an
    // unused context, and adding it keeps a second hotspot from logging it again.
    for (const HotspotsData& hotspot : hotspots)
        for (const std::string& context : hotspot.context)
            if (settled.insert(context).second)
                Log::Error("No operation found for context {}", context);
}

void OperationCandidates::VerifyOperationUnits(const std::vector<OperationsData>& operations,
                                               const std::vector<UnitsData>& unitsData) {
    for (const OperationsData& row : operations) {
        std::vector<std::string> missing = row.unitsnames;
        // Strikes out the known names, so what is left are the unknown ones, reported together in
        // one message per row.
        std::erase_if(missing, [&](const std::string& name) {
            return std::ranges::count(unitsData, name, &UnitsData::unitname) > 0;
        });
        if (!missing.empty())
            Log::Error("Operation found with invalid unitNames ({}). Op.Id: {}, op.Title: {}",
                       Text::Join(missing, ","), row.id, row.title);
    }
}

}  // namespace vusk

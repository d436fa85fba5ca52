#pragma once

#include <string>
#include <vector>

#include "foundation/config/GameData.h"
#include "foundation/settings/BalancingData.h"
#include "foundation/settings/SeasonalEventsConfig.h"
#include "platform/net/Json.h"

namespace vusk {

/// The developer's generators of the documents that the backend is configured with, one for each.
/// Each builds its document from the tables; in the running game the last step refuses, so that
/// nothing is written or copied. At build time `vusk-catalog` writes the same documents.
class JsonGenerator {
public:
    explicit JsonGenerator(GameData tables = GameData::Shipped());

    void GenerateSeasonalEventsConfig();
    void GenerateSeasonalEventsOps();
    void GenerateSeasonalEventsHotspots();
    void GenerateCatalogueDailyLogin2Bonus();
    void GenerateCatalogueAchievementRewards();
    void GenerateShopBundlesCatalog();
    void GenerateMasteryConfigs();
    void GenerateCatalogueMasteryRewards();

    /// The document's JSON text where it can be copied; the empty text in the running game.
    static std::string SerializeAndCopy(const Json& data, bool isIndented);
    /// Writes what `SerializeAndCopy` gives, if anything, into "BackendContent" beside the content.
    static void SerializeCopyAndSave(const Json& data, const std::string& fileName,
                                     bool isIndented);

    GameData tables;
    /// The rows that belong to a seasonal event; the shipped tables hold none.
    std::vector<OperationsData> seasonalOperations;
    std::vector<HotspotsData> seasonalHotspots;
    SeasonalEventsConfig eventsConfig;
    BalancingData balancingData;
};

/// Reads an operations table that a developer pastes as JSON, and logs what it holds.
namespace JsonInspector {

void ImportOps(const std::string& text);

}  // namespace JsonInspector

}  // namespace vusk

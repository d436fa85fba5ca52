// vusk-catalog TABLES OUTPUT: writes the documents that the backend is configured with, from the
// CSV files of the first folder into the second. The build runs it whenever a table changes.

#include "devtools/catalog/CatalogBuilders.h"
#include "foundation/config/tables/TableReader.h"
#include "platform/base/Files.h"
#include "platform/net/JsonMapping.h"
#include "progression/mastery/MasteryVerifyConfiguration.h"

namespace vusk {
namespace {

// Applies to the catalogs and the stores; the mastery and league documents go through `ToJsonText`
// without it.
constexpr int Indent = 2;

// All tables are read before the first document is written, so an unreadable table leaves the
// output folder untouched. A failed write ends the run, and the documents written before it stay.
Result<> WriteDocuments(const std::filesystem::path& tables, const std::filesystem::path& output) {
    LoginBonus2 loginBonus;
    AchievementRewards achievements;
    MasteryChallengeSets milestones;
    MasteryTasks tasks;
    GameSettings settings;
    ShopBundlesContent content;
    ShopBundlesPricing pricing;
    LeagueRewards leagueRewards;
    LeagueRewards2 leagueRewards2;
    // The list is complete before the loop starts, so all nine tables are read even if the first
    // one fails. The failure that comes first in the list is the one returned.
    for (const auto& read : {ReadTable(tables / "LoginBonus2.csv", loginBonus),
                             ReadTable(tables / "AchievementRewards.csv", achievements),
                             ReadTable(tables / "MasteryChallengeSets.csv", milestones),
                             ReadTable(tables / "MasteryTasks.csv", tasks),
                             ReadTable(tables / "GameSettings.csv", settings),
                             ReadTable(tables / "ShopBundlesContent.csv", content),
                             ReadTable(tables / "ShopBundlesPricing.csv", pricing),
                             ReadTable(tables / "LeagueRewards.csv", leagueRewards),
                             ReadTable(tables / "LeagueRewards2.csv", leagueRewards2)})
        if (!read) return read;

    using namespace CatalogBuilders;
    for (const auto& catalog :
         {BuildDailyLogin2Bonus(loginBonus), BuildAchievementRewards(achievements),
          BuildMasteryRewards(milestones), BuildShopBundles(content, pricing)}) {
        // The file is named after the catalog's version, so the four versions must differ, or a
        // later catalog would overwrite an earlier one.
        const auto file = output / CatalogFileName(catalog.catalogVersion);
        if (auto written = WriteFile(file, DumpJson(ToJson(catalog), Indent)); !written)
            return written;
    }
    const auto mastery = MasteryVerifyConfiguration::FromTables(tasks, milestones, settings);
    if (auto written =
            WriteFile(output / MasteryVerifyConfiguration::FileName, ToJsonText(mastery));
        !written)
        return written;
    if (auto written = WriteFile(output / LeagueRewardsFileName,
                                 ToJsonText(BuildLeagueRewards(leagueRewards, leagueRewards2)));
        !written)
        return written;
    // The result of this last write is the outcome of the whole run.
    return WriteFile(output / StoresFileName,
                     DumpJson(ToJson(BuildShopBundlesStores(pricing)), Indent));
}

}  // namespace
}  // namespace vusk

int main(int argc, char** argv) {
    // `argc` counts the program's own name, so two folders make three.
    const vusk::Result<> outcome = argc == 3 ? vusk::WriteDocuments(argv[1], argv[2])
                                             : vusk::Failure{"usage: vusk-catalog TABLES OUTPUT"};
    if (!outcome) fmt::print(stderr, "{}\n", outcome.Error());
    // The exit code is what tells the calling build that a document could not be produced.
    return outcome ? 0 : 1;
}

#include "platform/net/JsonMapping.h"
#include "server/backend/Database.h"
#include "server/backend/Possessions.h"
#include "server/backend/functions/CloudFunctions.h"
#include "server/backend/functions/Verification.h"

// A game resends a reward whose answer it missed. The repeat succeeds without a second grant,
// because only a success brings the game its new inventory.

namespace vusk::server {
namespace {

/// Notes the reward as granted; false if it was already.
bool IsFirstClaim(Call& call, const std::string& itemId) {
    return call.database.Run("INSERT OR IGNORE INTO granted_rewards VALUES (?, ?)", call.playerId,
                             itemId) > 0;
}

/// Older games give all sales these two ids, so a repeat cannot be told from the next sale. A game
/// now gives each sale an id of its own, which is paid once like any other.
bool IsSharedSaleId(std::string_view itemId) {
    return itemId == "unit_sale" || itemId == "building_sale";
}

Json VerifyReward(Call& call, const Json& parameters) {
    const auto claim = Verification::ReadClaim(call, parameters);
    if (!claim) return Verification::Refused(claim.Error());
    if (IsSharedSaleId(claim->itemId) || IsFirstClaim(call, claim->itemId))
        for (const auto& [code, amount] : claim->amounts) Possessions::Deposit(call, code, amount);
    return Verification::Accepted(call);
}

/// Grants what the catalog says, whatever amounts are claimed.
Json VerifyAchievement(Call& call, const Json& parameters) {
    const auto claim = Verification::ReadClaim(call, parameters);
    if (!claim) return Verification::Refused(claim.Error());
    const BackendCatalog& catalog = *call.content.FindCatalog(CatalogVersions::AchievementRewards);
    const auto* reward = catalog.Find(claim->itemId);
    if (!reward || !reward->bundle) return Verification::Refused("There is no such achievement");

    if (IsFirstClaim(call, claim->itemId)) Possessions::Grant(call, catalog, *reward);
    return Verification::Accepted(call);
}

}  // namespace

void AddRewardFunctions(CloudFunctions& functions) {
    functions.Add("VerifyRewardFunction", VerifyReward);
    functions.Add("VerifyAchievementFunction", VerifyAchievement);
}

}  // namespace vusk::server

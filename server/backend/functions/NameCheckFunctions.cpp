/*
 * Runs a proposed player name through the name filter and answers whether it passed and, if not,
 * which kind of filter objected.
 */
#include "backend/functions/FunctionResults.h"
#include "platform/net/JsonMapping.h"
#include "server/backend/Call.h"
#include "server/backend/NameFilter.h"
#include "server/backend/functions/CloudFunctions.h"

namespace vusk::server {
namespace {

Json Verdict(bool success, ProfanityFilterType type) {
    return {{"success", success}, {"filterType", ToJson(type)}};
}

Json VerifyPlayerName(Call& call, const Json& parameters) {
    const auto name = ReadMember<std::string>(parameters, "text");
    // A call without a name fails with None, as no filter has objected.
    if (!name) return Verdict(false, ProfanityFilterType::None);
    const auto category = NameFilter::FindObjection(call.content, *name);
    if (!category) return Verdict(true, ProfanityFilterType::None);
    // A category that the enum does not know still refuses the name, as CustomBlocklist.
    return Verdict(false, ParseEnum<ProfanityFilterType>(*category).value_or(
                              ProfanityFilterType::CustomBlocklist));
}

}  // namespace

void AddNameCheckFunctions(CloudFunctions& functions) {
    functions.Add("VerifyPlayerNameFunction", VerifyPlayerName);
}

}  // namespace vusk::server

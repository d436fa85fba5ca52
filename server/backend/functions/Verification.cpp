/*
 * Checks the currency amounts that a game claims as a reward against digests made with a
 * configured secret, and builds the JSON answers for success and refusal. One bad amount or digest
 * refuses the whole claim.
 */
#include "server/backend/functions/Verification.h"

#include "platform/base/Digest.h"
#include "platform/base/Log.h"
#include "platform/net/JsonMapping.h"
#include "server/backend/Possessions.h"

namespace vusk::server::Verification {

Result<Claim> ReadClaim(Call& call, const Json& parameters) {
    Claim claim{.itemId = ReadMember<std::string>(parameters, "ItemId").value_or(""),
                .isRewarded = ReadMember<bool>(parameters, "IsRewarded").value_or(false)};
    if (!IsName(claim.itemId)) return Failure{"The item id is missing or too long"};

    const std::string secret = call.options.settings.Get(VerifySecretSetting);
    for (const auto& [code, startingBalance] : call.content.StartingBalances()) {
        // Only currencies that the content lists are looked up; a claim that names none of them
        // passes with empty amounts.
        if (!parameters.contains(code)) continue;
        const std::int64_t amount = ReadMember<std::int64_t>(parameters, code).value_or(0);
        if (amount <= 0) return Failure{"The amount of " + code + " is not a number above 0"};

        // The game must join the same four values in this order, the amount in decimal digits. A
        // missing digest compares unequal and is refused as well.
        if (ReadMember<std::string>(parameters, code + "_Hash") !=
            DigestOf(fmt::format("{}{}{}{}", call.playerId, secret, code, amount))) {
            Log::Warning("Player {} claimed {} {} with a wrong digest", call.playerId, amount,
                         code);
            return Failure{"The digest of " + code + " is wrong"};
        }
        claim.amounts[code] = amount;
    }
    return claim;
}

std::string DigestOf(std::string_view text) {
    std::vector<std::string> pairs;
    for (const char byte : Digest::Sha1(text))
        pairs.push_back(fmt::format("{:02X}", static_cast<unsigned char>(byte)));
    return Text::Join(pairs, "-");
}

Json Accepted(Call& call) {
    // Reads the inventory at this moment, so a function must grant the reward before it calls
    // this.
    return {{"success", true}, {"error", nullptr}, {"inventory", ToJson(Possessions::Read(call))}};
}

Json Refused(std::string_view reason) {
    return {{"success", false}, {"error", reason}, {"inventory", nullptr}};
}

}  // namespace vusk::server::Verification

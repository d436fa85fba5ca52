#pragma once

#include <map>

#include "platform/net/Json.h"
#include "server/backend/Call.h"

/// What the verifying cloud functions share.
namespace vusk::server::Verification {

/// A reward as the game claims it.
struct Claim {
    std::string itemId;
    bool isRewarded = false;
    /// By currency code; all are above 0.
    std::map<std::string, std::int64_t> amounts;
};

/// Fails unless every amount carries its digest.
Result<Claim> ReadClaim(Call& call, const Json& parameters);

/// SHA-1 as upper-case pairs joined by "-".
std::string DigestOf(std::string_view text);

/// A function's result, with the player's whole inventory. The function may add members to it.
Json Accepted(Call& call);
Json Refused(std::string_view reason);

}  // namespace vusk::server::Verification

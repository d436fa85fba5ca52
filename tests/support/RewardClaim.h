/*
 * Builds the JSON parameters of a reward claim and signs each amount with a SHA-1 digest, which
 * stands beside it under the currency code plus "_Hash".
 */
#pragma once

#include <QCryptographicHash>
#include <map>

#include "platform/base/Settings.h"
#include "platform/net/JsonMapping.h"

namespace vusk::test {

/// The parameters with which an honest game claims a reward; amounts are by currency code.
inline Json RewardClaim(const Settings& settings, const std::string& playerId,
                        const std::string& itemId,
                        const std::map<std::string, std::int64_t>& amounts = {},
                        bool isRewarded = false) {
    Json parameters{{"ItemId", itemId}, {"IsRewarded", isRewarded}};
    for (const auto& [code, amount] : amounts) {
        // Nothing separates the parts and their order counts: player "P1", code "GO" and amount 50
        // hash as "P1", the secret, then "GO50".
        const auto text = playerId + settings.Get("verifySecret") + code + std::to_string(amount);
        const auto digest =
            QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Sha1);
        parameters[code] = amount;
        // Upper-case byte pairs joined by dashes, as in "0A-FF".
        parameters[code + "_Hash"] = digest.toHex('-').toUpper().toStdString();
    }
    return parameters;
}

}  // namespace vusk::test

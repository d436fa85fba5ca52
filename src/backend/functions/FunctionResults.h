#pragma once

#include <optional>
#include <string>

#include "platform/base/NamedEnum.h"
#include "platform/net/BackendRecords.h"

namespace vusk {

/// What every verifying cloud function answers. A record that derives from it maps this base first.
struct VerifyFunctionResult {
    bool success = false;
    /// The backend's reason for a refusal.
    std::string error;
    /// All that the player owns after the function ran.
    std::optional<api::UserInventory> inventory;

    void MapJson(JsonFields& field);
};

NAMED_ENUM(ProfanityFilterType, None, Hate, SelfHarm, Sexual, Violence, CustomBlocklist);

/// The verdict on a player name. A refusal without a filter type means that no check was possible.
struct ProfanityFilterResult {
    bool success = false;
    ProfanityFilterType filterType = ProfanityFilterType::None;

    void MapJson(JsonFields& field);
};

}  // namespace vusk

#pragma once

#include <string>

#include "platform/base/NamedEnum.h"
#include "platform/net/Json.h"

namespace vusk {

NAMED_ENUM(UnlockHintMenu, Shop, AvatarDesigner, Mastery, PlayerTitles);

/// A "new" badge on an item that the player has not looked at yet.
struct UnlockHintItem {
    UnlockHintMenu menu = UnlockHintMenu::Shop;
    std::string category;
    std::string itemId;

    void MapJson(JsonFields& field);
    bool operator==(const UnlockHintItem&) const = default;
};

}  // namespace vusk

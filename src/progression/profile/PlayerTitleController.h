#pragma once

#include <string_view>

namespace vusk {

/// Placeholder: it knows no titles yet.
class PlayerTitleController {
public:
    std::string GetLocalPlayerTitle() const { return {}; }
    std::string GetPlayerTitle(int /*index*/) const { return {}; }
    bool IsValidTitleId(std::string_view /*item*/) const { return false; }
};

}  // namespace vusk

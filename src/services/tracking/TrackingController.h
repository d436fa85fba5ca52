#pragma once

#include <cstdint>
#include <string>

namespace vusk {

struct Costs;

enum class ResourceChange { Positive, Negative };

/// Turns what happens in the game into analytics events.
/// Placeholder: it tracks nothing yet.
class TrackingController {
public:
    void TrackDailyLoginBonus(int /*day*/, bool /*isDoubled*/) {}
    void TrackResourceChange(const Costs& /*resources*/, const std::string& /*itemCategory*/,
                             const std::string& /*itemId*/, ResourceChange /*change*/) {}
    void TrackResourceChange(std::string_view /*resource*/, const std::string& /*itemType*/,
                             const std::string& /*itemId*/, std::int64_t /*amount*/) {}
};

}  // namespace vusk

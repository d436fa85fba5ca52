#pragma once

#include <cstdint>
#include <string>

namespace vusk {

/// Turns what happens in the game into analytics events.
/// Placeholder: it tracks nothing yet.
class TrackingController {
public:
    void TrackResourceChange(std::string_view /*resource*/, const std::string& /*itemType*/,
                             const std::string& /*itemId*/, std::int64_t /*amount*/) {}
};

}  // namespace vusk

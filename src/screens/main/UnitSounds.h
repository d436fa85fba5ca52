#pragma once

#include <optional>
#include <string_view>

namespace vusk {
struct UnitsData;
}

/// The clips with which a unit sets off. `data` may be null.
namespace vusk::UnitSounds {

std::optional<std::string_view> SendToOperation(const UnitsData* data);
std::string_view SendToPatrol(const UnitsData* data);

}  // namespace vusk::UnitSounds

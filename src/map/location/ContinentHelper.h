#pragma once

#include "platform/base/NamedEnum.h"

namespace vusk {

NAMED_ENUM(HighscoreRegion, Global, Africa, Antarctica, Asia, Europe, NorthAmerica, Oceania,
           SouthAmerica, TestArea);

/// Tells a country's continent.
/// Placeholder: it knows no country yet.
namespace ContinentHelper {
inline void InitializeFromJson(std::string_view /*json*/) {}
inline HighscoreRegion FindFromTwoLetterCode(std::string_view /*code*/) {
    return HighscoreRegion::Global;
}
}  // namespace ContinentHelper

}  // namespace vusk

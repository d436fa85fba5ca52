#pragma once

#include <string_view>

#include "platform/base/NamedEnum.h"

namespace vusk {

NAMED_ENUM(HighscoreRegion, Global, Africa, Antarctica, Asia, Europe, NorthAmerica, Oceania,
           SouthAmerica, TestArea);

/// Tells the continent under which the leagues rank a country.
namespace ContinentHelper {

/// Replaces the list of countries. One that cannot be read is logged and changes nothing.
void InitializeFromJson(std::string_view json);
/// The code may be in any letter case. An unknown one is an error and gives `Oceania`.
HighscoreRegion FindFromTwoLetterCode(std::string_view code);

}  // namespace ContinentHelper
}  // namespace vusk

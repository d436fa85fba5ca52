#pragma once

#include <string>

namespace vusk {

namespace RandomNames {

/// A colour, an adjective and a noun, such as "BlueBoldEagle"; never longer than a name may be.
std::string GetRandomUserName();
/// Such as "CoolRedStation".
std::string GetRandomBuildingName();
/// Two letters and four digits, such as "RT4711".
std::string GetRandomUnitName();

}  // namespace RandomNames

}  // namespace vusk

#pragma once

#include <string>

namespace vusk {

namespace RandomNames {

/// A colour, an adjective and a noun, such as "BlueBoldEagle"; never longer than a name may be.
std::string GetRandomUserName();

}  // namespace RandomNames

}  // namespace vusk

#pragma once

#include <string>

namespace vusk::CheckIOSLanguage {

/// The language that an iPhone's user prefers; other platforms have no answer.
inline std::string GetPreferenceLanguageString() {
    return "not implemented on this platform";
}

}  // namespace vusk::CheckIOSLanguage

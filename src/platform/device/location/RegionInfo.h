#pragma once

#include <string>
#include <string_view>

#include "platform/base/Result.h"

namespace vusk {

/// A country, as the system's locale data knows it.
struct RegionInfo {
    /// Of a two-letter code, in any letter case.
    static Result<RegionInfo> FromCode(std::string_view code);
    /// Of a culture such as "de-AT". One that names only a language has no region.
    static Result<RegionInfo> FromCulture(std::string_view cultureName);

    std::string twoLetterISORegionName;  // Upper case.
    std::string englishName;
    bool isMetric = true;
};

}  // namespace vusk

#pragma once

#include <string>
#include <vector>

namespace vusk {

/// The information popups, in the order they are shown until the title data names others.
struct InfoScreenData {
    std::vector<std::string> infoScreenPopupNames;
    std::string infoScreenPopupNamesJson;

    /// For authoring: writes the names as JSON, to be pasted into the title data.
    void GenerateJson();
};

}  // namespace vusk

#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"

namespace vusk {

class PopupHelper;

/// Looks at the device's free storage at the start and whenever the game regains focus, and warns
/// the player once a run when it is low.
class DiskController : public Owner {
public:
    static constexpr int MinRequiredSpaceMB = 150;

    void Initialize();
    void CheckDiskSpace();
    /// The warning alone, without `OnDiskCheck`.
    void CheckDiskSpaceGeneral();

    // In whole megabytes. A device that does not tell counts as empty and as large as can be.
    static int GetAvailableSpace();
    static int GetTotalSpace();
    static int GetBusySpace() { return GetTotalSpace() - GetAvailableSpace(); }

    static double ConvertBytesToMegabytes(std::int64_t bytes);
    static std::string MBToString(int mbCount);
    /// "1.5KB", "150MB".
    static std::string BytesToString(std::int64_t byteCount);

    /// Raised before every check.
    Event<> OnDiskCheck;

private:
    Inject<PopupHelper> popupHelper;

    bool isGeneralDiskWarningShownToUser = false;
};

}  // namespace vusk

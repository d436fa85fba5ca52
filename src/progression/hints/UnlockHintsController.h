#pragma once

#include <string>

#include "progression/hints/UnlockHintItem.h"

namespace vusk {

/// Placeholder: it keeps no hints yet.
class UnlockHintsController {
public:
    void AddUnlockHint(UnlockHintMenu /*menu*/, const std::string& /*category*/,
                       const std::string& /*itemId*/) {}
    void CommitSeenUnlocks() {}
    void SetUnlockAsSeen(UnlockHintMenu /*menu*/, const std::string& /*category*/) {}
    bool HasDailyFreeBundleHint() const { return false; }
    void SetUnlockAsSeen(UnlockHintMenu /*menu*/, const std::string& /*category*/,
                         const std::string& /*itemId*/) {}
};

}  // namespace vusk

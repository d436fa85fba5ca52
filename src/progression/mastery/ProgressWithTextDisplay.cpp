/*
 * Shows progress as a bar and a text, both capped at the target.
 */
#include "progression/mastery/ProgressWithTextDisplay.h"

#include "platform/base/Log.h"
#include "ui/kit/FillBar.h"
#include "ui/kit/VuskText.h"

namespace vusk {

void ProgressWithTextDisplay::SetProgress(int value, int target) {
    if (value > target) {
        Log::Warning("value > target. Clamping for display.");
        value = target;
    }
    // A target of 0 gives an empty bar instead of a division by zero. 7 of 5 was cut to 5 above
    // and fills it.
    imageFill->SetAmount(target > 0 ? static_cast<double>(value) / target : 0);
    textProgress->SetText(fmt::format("{}/{}", value, target));
}

}  // namespace vusk

#include "moc_ProgressWithTextDisplay.cpp"

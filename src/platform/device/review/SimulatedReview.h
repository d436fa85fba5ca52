#pragma once

#include "platform/device/SimulatedSheet.h"
#include "platform/device/review/InAppReview.h"

namespace vusk {

/// The rating prompt for the desktop.
class SimulatedReview final : public InAppReview, public Owner {
public:
    void RequestFlow(std::function<void(Result<>)> done) override { done({}); }

    void LaunchFlow(std::function<void(Result<>)> done) override {
        SimulatedSheet::Show(this, SimulatedSheet::Translate("Device/RatingTitle"),
                             SimulatedSheet::Translate("Device/RatingText"),
                             {{SimulatedSheet::Translate("Device/Close"), [done] { done({}); }},
                              {SimulatedSheet::Translate("Device/RatingFail"),
                               [done] { done(Failure{"ErrorLaunchingFlow"}); }}});
    }
};

}  // namespace vusk

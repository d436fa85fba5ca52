#pragma once

#include "platform/device/SimulatedSheet.h"
#include "platform/device/review/InAppReview.h"

namespace vusk {

/// The rating prompt for the desktop.
class SimulatedReview final : public InAppReview, public Owner {
public:
    void RequestFlow(std::function<void(Result<>)> done) override { done({}); }

    void LaunchFlow(std::function<void(Result<>)> done) override {
        SimulatedSheet::Show(this, "Enjoying Vusk?",
                             "A phone would ask for a rating in its app store here.",
                             {{"Close", [done] { done({}); }},
                              {"Fail to open", [done] { done(Failure{"ErrorLaunchingFlow"}); }}});
    }
};

}  // namespace vusk

#pragma once

#include <functional>

#include "platform/base/Result.h"

namespace vusk {

/// The app store's way of asking for a rating. It decides by itself whether to show anything, and
/// never tells what the player did.
class InAppReview {
public:
    virtual ~InAppReview() = default;

    virtual void RequestFlow(std::function<void(Result<>)> done) = 0;
    virtual void LaunchFlow(std::function<void(Result<>)> done) = 0;
};

}  // namespace vusk

#pragma once

#include <functional>
#include <string>

#include "platform/base/Result.h"

namespace vusk {

/// The core that a phone's store and analytics modules want started before they are used.
class GamingServices {
public:
    virtual ~GamingServices() = default;

    virtual void Start(const std::string& environment, std::function<void(Result<>)> done) = 0;
};

/// The desktop's stand-ins need no core, so this one is ready at once.
class SimulatedGamingServices final : public GamingServices {
public:
    void Start(const std::string& /*environment*/, std::function<void(Result<>)> done) override {
        done({});
    }
};

}  // namespace vusk

#pragma once

#include <memory>

#include "platform/base/Vectors.h"
#include "platform/engine/Event.h"

namespace vusk {

struct PlayerPOI;

/// Finds the points of interest on the discovered cells. Failures are silent: they find nothing.
class IPOIService {
public:
    virtual ~IPOIService() = default;

    /// Returns at once; what lies around the place is reported over the following frames.
    virtual void Fetch(Vector2d coords) = 0;

    /// A place may be reported more than once, each time as a new record.
    Event<const std::shared_ptr<PlayerPOI>&> OnPOILoaded;
    /// After each batch that held at least one.
    Event<> OnPOIsLoaded;
};

/// For a world without points of interest.
class MockPOIService final : public IPOIService {
public:
    void Fetch(Vector2d /*coords*/) override {}
};

}  // namespace vusk

#pragma once

#include <cstdint>
#include <map>

#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"
#include "platform/net/Http.h"

namespace vusk {

/// The game's way to the web. Each request is answered at most once, at the start of a later frame,
/// and not at all when its owner is gone by then. Time-outs run on the game's real-time clock.
class HttpClient : public Owner {
public:
    void Send(const Owner* owner, const HttpRequest& request, HttpCallback callback);

    int RequestsInFlight() const { return static_cast<int>(inFlight.size()); }

    void Tick();

private:
    struct Flight {
        Lifetime owner;
        HttpCallback callback;
        double deadline = 0;
    };

    void Answer(std::uint64_t id, HttpResponse response);

    Inject<HttpTransport> transport;

    std::uint64_t lastId = 0;
    std::map<std::uint64_t, Flight> inFlight;
};

}  // namespace vusk

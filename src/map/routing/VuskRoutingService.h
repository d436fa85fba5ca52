#pragma once

#include <functional>
#include <vector>

#include "map/routing/RoutingTerritories.h"
#include "map/routing/VuskLocation.h"
#include "platform/engine/Behaviour.h"

namespace vusk {

class GameController;
class HttpClient;

/// Asks an OSRM server for routes and for the nearest road. Each callback runs once, in a later
/// frame, and never with an error. It may be empty; a caller that may be gone by then guards it.
class VuskRoutingService final : public Behaviour, public RoutingTerritories {
public:
    using RouteCallback = std::function<void(std::vector<Vector2d>)>;
    using LocationCallback = std::function<void(const VuskLocation&)>;

    void Initialize();

    /// A failed request gives the waypoints back; an unreadable or routeless answer gives nothing.
    void GetRouteAsync(std::vector<Vector2d> waypoints, RouteCallback callback);
    /// Any failure gives `coord` back, without a street.
    void GetLocationAsync(Vector2d coord, LocationCallback callback);

private:
    void Awake() override;

    Routine RequestRoute(std::vector<Vector2d> waypoints, RouteCallback callback);
    Routine RequestLocation(Vector2d coord, LocationCallback callback);

    Inject<GameController> gameController;
    Inject<HttpClient> http;
};

}  // namespace vusk

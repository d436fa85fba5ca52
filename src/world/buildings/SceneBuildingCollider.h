#pragma once

#include <functional>
#include <memory>

#include "platform/base/Vectors.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"

namespace vusk {

class Fingers;
class GameController;
class MapCamera;
struct Finger;

/// Feels fingers on the locked area around a building. It is active while that area is shown.
class SceneBuildingCollider final : public Behaviour {
public:
    /// `contains` tells whether a point of the world's ground lies on the area.
    explicit SceneBuildingCollider(std::function<bool(Vector3)> contains)
        : contains(std::move(contains)) {}

    /// A press on the area was released over it, without having dragged the map.
    Event<> OnClick;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Release(const std::shared_ptr<const Finger>& finger);
    bool IsUnder(const Finger& finger) const;
    void ReportPointerOver() const;

    Inject<Fingers> fingers;
    Inject<GameController> gameController;
    Inject<MapCamera> camera;

    std::function<bool(Vector3)> contains;
    std::shared_ptr<const Finger> pointer;
    bool wasPressed = false;
};

}  // namespace vusk

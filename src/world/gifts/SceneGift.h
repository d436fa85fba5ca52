#pragma once

#include "state/records/PlayerGift.h"
#include "world/spawning/SceneObject.h"

namespace vusk {

class GridController;
class ITracking;
class PopupHelper;
class VuskPopup;

/// The map object of a `PlayerGift`. All there is to see of it is its label, and that only while
/// the gift lies on the player's ground.
class SceneGift : public SceneObject {
public:
    explicit SceneGift(std::shared_ptr<PlayerGift> record) : playerGift(std::move(record)) {}

    Vector2d Coords() const override { return playerGift->coords; }
    /// A gift never moves.
    void SetCoords(Vector2d /*value*/) override {}

    /// What a tap does.
    void Inspect();

    const std::shared_ptr<PlayerGift> playerGift;

private:
    void Start() override;
    Routine UpdateLabelVisibility();

    Inject<GridController> gridController;
    Inject<ITracking> tracking;
    Inject<PopupHelper> popupHelper;

    /// Each popup rolls a reward of its own, so there must never be a second.
    Handle<VuskPopup> popup;
};

}  // namespace vusk

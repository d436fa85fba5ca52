/*
 * Animates the pictures that fly between the map, the inventory and the counters, or shrink away
 * on the map. Each Animate sets the sprite, fixes the start and plays a chain of tweens owned by
 * the element, whose completion ends the element's use. A currency piece then goes back to its
 * pool and can fly again, so OnSpawned must run before each flight; the others destroy themselves.
 */
#include "ui/animations/FlyingElements.h"

#include "foundation/config/GameConfig.h"
#include "platform/base/Log.h"
#include "platform/engine/Random.h"
#include "platform/slippy_map/MapCamera.h"
#include "platform/toolkit/Colors.h"
#include "ui/kit/VuskImage.h"
#include "ui/labels/BuildingLabel.h"
#include "ui/labels/UnitLabel.h"
#include "world/buildings/SceneBuilding.h"
#include "world/units/SceneUnit.h"

namespace vusk {
namespace {

constexpr double BurstReach = 125;
constexpr double BurstSeconds = 0.15;
constexpr double BurstJitterSeconds = 0.1;
constexpr double FlightSeconds = 0.75;
constexpr double ParkingSeconds = 0.35;
constexpr double VanishSeconds = 0.2;

/// A label stands on its object's place.
Vector2d LabelPositionOf(const SceneObject& sceneObject) {
    // An object without a place on the canvas falls back to a default vector instead of stopping
    // the animation.
    return Inject<MapCamera>()->WorldToCanvas(sceneObject.WorldPosition()).value_or(Vector2d{});
}

Vector2d ParkingLotOf(const SceneBuilding& building) {
    // The cast also gives null when there is no label or one of another kind; the building's own
    // place then has to do.
    const auto* label = dynamic_cast<const BuildingLabel*>(building.Label());
    return label ? label->ParkingLotPosition() : LabelPositionOf(building);
}

}  // namespace

void FlyingCurrency::SetCurrencyType(CurrencyType currencyType) {
    image->SetSprite(gameConfig->currencySprites.FindSprite(currencyType));
}

void FlyingCurrency::OnSpawned(IUIElementPool& newPool) {
    pool = &newPool;
    // Burst gives some pieces a random scale and rotation, which a reused piece would otherwise
    // carry into its next flight.
    setScale(1);
    setRotation(0);
    SetActive(true);
}

void FlyingCurrency::Animate(Vector2d spawnPointPosition, QQuickItem& currencyTarget,
                             Vector2d spawnPointOffset) {
    const Vector2d start = spawnPointPosition + spawnPointOffset;
    // Each axis is drawn on its own, so the pieces spread over a square: from a start at 540, 960
    // they end between 415 and 665 across and 835 and 1085 down.
    const Vector2d burstEnd = start + Vector2d{Random::Range(-BurstReach, BurstReach),
                                               Random::Range(-BurstReach, BurstReach)};
    // Between 0.15 and 0.25 s, so that the pieces of one burst do not all turn towards the counter
    // at the same moment.
    const double seconds = BurstSeconds + Random::Range(0.0, BurstJitterSeconds);

    MoveTo(start);
    const auto flyToCounter = [this, target = QPointer(&currencyTarget)] {
        // The counter may be destroyed during the burst. The piece then goes straight back to the
        // pool.
        if (!target) {
            Log::Warning("The counter that a piece flew to is gone.");
            return Despawn();
        }
        // The counter's place is read once, as this leg begins; from then on the piece no longer
        // needs the counter.
        Fly(
            Position(), [end = CentreOf(*target)] { return end; }, FlightSeconds, Ease::InSine)
            .OnComplete([this] { Despawn(); })
            .Play(this);
    };
    Fly(
        start, [burstEnd] { return burstEnd; }, seconds, Ease::OutSine)
        .OnComplete(flyToCounter)
        .Play(this);
}

void FlyingInventoryUnit::Animate(const UnitsData& unitsData, SceneBuilding& sceneBuilding) {
    if (const auto* config = gameConfig->unitsConfig.FindConfig(unitsData.unitname))
        image->SetSprite(config->unitSprite);
    if (const auto* look = gameConfig->unitsConfig.FindConfig(unitsData.buildingtype))
        Publish(color, ToQt(look->mainColor));

    // A building sold or moved in the meantime leaves the unit flying to where it last stood.
    const auto parkingLot = [this, building = Handle(&sceneBuilding),
                             last = std::optional<Vector2d>(), isGone = false]() mutable {
        if (building) last = ParkingLotOf(*building);
        else if (!std::exchange(isGone, true))
            Log::Warning("The building that a unit flew to is gone.");
        // If the building was gone before its place was ever read, the unit's own position serves
        // as the target and it stays where it is.
        return last.value_or(Position());
    };
    // Shrinks to half its size during the 0.35 s flight, then to nothing in another 0.2 s on the
    // spot.
    Fly(Position(), parkingLot, ParkingSeconds, Ease::Linear)
        .With(Scale(1, 0.5, ParkingSeconds))
        .Then(Scale(0.5, 0, VanishSeconds))
        .OnComplete([this] { Destroy(); })
        .Play(this);
}

// Reads all it needs from the building before the tween starts, so the building may disappear
// during the flight.
void FlyingInventoryBuilding::Animate(const SceneBuilding& sceneBuilding, Vector2d target) {
    if (const auto* config =
            gameConfig->buildingsConfig.FindConfig(sceneBuilding.playerBuilding->buildingType))
        image->SetSprite(config->iconSpriteWithColor);

    MoveTo(LabelPositionOf(sceneBuilding));
    // With the default options it waits 0.25 s at the building, flies for 0.5 s and shrinks to a
    // tenth during the second half of the flight.
    Fly(
        Position(), [target] { return target; }, duration, Ease::Linear)
        .With(Scale(1, 0.1, duration / 2).Delayed(duration / 2))
        .Delayed(delay)
        .OnComplete([this] { Destroy(); })
        .Play(this);
}

void DespawningSceneUnit::Animate(const SceneUnit& sceneUnit) {
    const std::string unitName = sceneUnit.playerUnit->Unitname();
    if (const auto* config = gameConfig->unitsConfig.FindConfig(unitName))
        image->SetSprite(config->unitSpriteOnMap);
    if (const auto* look = gameConfig->unitsConfig.FindClassConfig(unitName))
        bg->SetSprite(look->spriteUnitFrame);

    MoveTo(LabelPositionOf(sceneUnit));
    // Takes on the label's size before the tween below reads scale() as its starting value, so
    // that the shrinking begins without a jump.
    if (const auto* label = dynamic_cast<const UnitLabel*>(sceneUnit.Label()))
        setScale(label->AnimationLocalScale());
    Scale(scale(), 0, duration).Delayed(delay).OnComplete([this] { Destroy(); }).Play(this);
}

}  // namespace vusk

#include "moc_FlyingElements.cpp"

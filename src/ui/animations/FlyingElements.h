#pragma once

#include "state/economy/CurrencyType.h"
#include "ui/UIElementPool.h"
#include "ui/animations/AnimatedUIElement.h"

namespace vusk {

class SceneBuilding;
class SceneUnit;
struct UnitsData;

/// A piece of a currency that bursts out of a reward and flies to its counter.
class FlyingCurrency : public AnimatedUIElement, public IPoolableUIElement {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetCurrencyType(CurrencyType currencyType);
    void Animate(Vector2d spawnPointPosition, QQuickItem& currencyTarget,
                 Vector2d spawnPointOffset);

    void OnSpawned(IUIElementPool& newPool) override;
    void OnDespawned() override { SetActive(false); }

private:
    void Despawn() { pool->Despawn(*this); }

    IUIElementPool* pool = nullptr;
};

/// A unit that flies from the inventory into a building's parking lot.
class FlyingInventoryUnit : public AnimatedUIElement {
    Q_OBJECT
    QML_ELEMENT

public:
    void Animate(const UnitsData& unitsData, SceneBuilding& sceneBuilding);

private:
    TEMPLATE_STATE(QColor, color);
};

/// A building that flies from the map into the inventory.
class FlyingInventoryBuilding : public AnimatedUIElement {
    Q_OBJECT
    QML_ELEMENT

public:
    void Animate(const SceneBuilding& sceneBuilding, Vector2d target);

private:
    TEMPLATE_OPTION(double, duration, 0.5);
    TEMPLATE_OPTION(double, delay, 0.25);
};

/// A unit that shrinks away where it stood.
class DespawningSceneUnit : public AnimatedUIElement {
    Q_OBJECT
    QML_ELEMENT

public:
    void Animate(const SceneUnit& sceneUnit);

private:
    TEMPLATE_FIELD(VuskImage*, bg);
    TEMPLATE_OPTION(double, duration, 0.2);
    TEMPLATE_OPTION(double, delay, 0.25);
};

}  // namespace vusk

/*
 * Declares the panel that shows the next purchase to place, and holds the two curves that animate
 * its button.
 */
#pragma once

#include <memory>

#include "platform/engine/AnimationCurve.h"
#include "screens/panels/AbstractMainViewCommands.h"

namespace vusk {

class BuildingOrUnitIcon;
class ITracking;
class PlayAreasController;
class ShopController;
class UnlockHintsController;
class ViewButton;
class VuskButton;
struct UnplacedPurchase;

/// The shop button, and the inventory button, which shows the selected area's next unplaced
/// purchase and starts placing it.
class PurchaseCommands : public AbstractMainViewCommands {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Makes the inventory button pulse once.
    void HighlightInventory();

private:
    void Awake() override;
    void OnDisable() override;
    void OnSetActive(bool value) override;

    void UpdateUI();
    // Null when nothing waits to be placed, in which case the inventory button is deactivated.
    std::shared_ptr<UnplacedPurchase> FindNextPurchase() const;
    void OnPlayAreaChanged(int area);
    void OnButtonShop();
    void BumpAndShine();
    Tween ScaleInventory(const AnimationCurve& curve, double seconds);

    Inject<ITracking> tracking;
    Inject<PlayAreasController> playAreasController;
    Inject<ShopController> shopController;
    Inject<UnlockHintsController> unlockHintsController;

    TEMPLATE_FIELD(VuskButton*, buttonPlacePurchase);
    TEMPLATE_FIELD(BuildingOrUnitIcon*, buildingOrUnitIcon);
    TEMPLATE_FIELD(QQuickItem*, goInventoryHighlight);
    TEMPLATE_FIELD(QQuickItem*, goShine);
    TEMPLATE_FIELD(ViewButton*, buttonShop);
    TEMPLATE_OPTION(double, delayBeforeBump, 0.25);
    TEMPLATE_OPTION(double, durationBump, 0.5);

    // Pairs of progress and scale. Played over 1.5 s, it peaks at 1.25 after 0.3 s and at 1.15
    // after 1.05 s. It ends at 1, so the button is left at its normal size.
    AnimationCurve animationInventoryHighlight{{0, 1}, {0.2, 1.25}, {0.45, 1}, {0.7, 1.15}, {1, 1}};
    // One larger swing that dips to 0.94 before it settles at 1; over the default 0.5 s the peak
    // comes after 0.175 s.
    AnimationCurve curveBumpInventory{{0, 1}, {0.35, 1.35}, {0.7, 0.94}, {1, 1}};
    // Kept so that a new pulse can end the one still running.
    TweenHandle highlight;
};

}  // namespace vusk

#pragma once

#include "platform/engine/Inject.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class GameConfig;
class GameController;
class TutorialInteractionController;
class VUSKScrollRect;
enum class SnapTargetId;

/// One page of a tab menu. Its list does not scroll while a tutorial step forbids that.
class TabMenuContent : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Once, when the menu is created.
    virtual void OnTabMenuAwake() {}
    /// Whenever its tab is opened.
    virtual void OnEnter() {}

    /// 1 is the top, 0 the bottom.
    void ScrollTo(double verticalNormalizedPosition);
    /// The item that holds the page's rows.
    QQuickItem* LayoutGroup() const { return layoutGroup; }

    /// Lets a tutorial's pointer find a `ShopItem`.
    template <class Item>
    static void AddSnapTarget(Item& shopItem, SnapTargetId targetId) {
        MarkSnapTarget(*shopItem.TransformSnapTarget(), targetId);
    }

    /// The same for the upgrade button of a `ShopItemWithUpgrades`.
    template <class Item>
    static void AddUpgradeSnapTarget(Item& shopItem, SnapTargetId targetId) {
        MarkUpgradeSnapTarget(shopItem.TransformUpgradeSnapTarget(), targetId);
    }

protected:
    /// An override calls this.
    void Update() override;

    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    Inject<TutorialInteractionController> tutorialInteractionController;

    TEMPLATE_OPTION(QQuickItem*, layoutGroup);
    TEMPLATE_OPTION(VUSKScrollRect*, scrollRect);

private:
    static void MarkSnapTarget(QQuickItem& item, SnapTargetId targetId);
    static void MarkUpgradeSnapTarget(QQuickItem* item, SnapTargetId targetId);
};

}  // namespace vusk

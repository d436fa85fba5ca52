/*
 * A page passes scrolling on to its optional scroll rect and matches that rect's lock to the
 * tutorial on each update. Marking a row hands its item to the snap targets.
 */
#include "ui/kit/TabMenuContent.h"

#include "platform/base/Log.h"
#include "tutorial/TutorialInteractionController.h"
#include "tutorial/UISnapTarget.h"
#include "ui/kit/VUSKScrollRect.h"

namespace vusk {

void TabMenuContent::ScrollTo(double verticalNormalizedPosition) {
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(verticalNormalizedPosition);
}

void TabMenuContent::Update() {
    auto* tutorials = tutorialInteractionController.Find();
    // While both exist this is written on every update, so a value that other code sets on the
    // rect lasts only until the next one.
    if (scrollRect && tutorials)
        scrollRect->SetBehaviourEnabled(!tutorials->IsLocked(UserInteraction::ShopScrollItems));
}

void TabMenuContent::MarkSnapTarget(QQuickItem& item, SnapTargetId targetId) {
    UISnapTarget::AddTo(item, targetId);
}

void TabMenuContent::MarkUpgradeSnapTarget(QQuickItem* item, SnapTargetId targetId) {
    if (item) MarkSnapTarget(*item, targetId);
    else Log::Error("shopItem.TransformUpgradeSnapTarget is null. Cannot add snap target.");
}

}  // namespace vusk

#include "moc_TabMenuContent.cpp"

#pragma once

#include <string>

#include "platform/engine/Inject.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class GameController;
class TutorialInteractionController;
class UnlockHintsController;
class VuskText;

/// A "new" badge: it counts the unseen hints of its scope and fades out at none.
class WidgetNewUnlock : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    int Count() const { return count; }
    void SetCount(int value);
    /// Counts again now.
    void RequestHintsChanged() { OnHintsChanged(); }
    bool IsShown() const { return alpha > 0; }

protected:
    void Awake() override;
    void OnEnable() override { RequestHintsChanged(); }
    /// Computes the count; the base counts nothing.
    virtual void OnHintsChanged() {}
    bool IsAnyTutorialRunning() const;

    Inject<GameController> gameController;
    Inject<TutorialInteractionController> tutorialInteractionController;
    Inject<UnlockHintsController> unlockHintsController;

private:
    void UpdateVisibility();

    TEMPLATE_OPTION(VuskText*, textCount);
    /// Also shown while another player's profile is open, because it stands on the player's own.
    TEMPLATE_OPTION(bool, isAlwaysOwnAvatar);
    TEMPLATE_STATE(qreal, alpha, 0);
    int count = 0;
};

/// A badge on a menu button, a tab or a row, whose row tells it the item.
class WidgetNewMenuItem : public WidgetNewUnlock {
    Q_OBJECT
    QML_ELEMENT

public:
    const std::string& ItemId() const { return itemId; }
    void SetItemId(const std::string& value);

protected:
    bool IsMenuButton() const { return isMenuButton; }

private:
    TEMPLATE_OPTION(bool, isMenuButton);
    std::string itemId;
};

}  // namespace vusk

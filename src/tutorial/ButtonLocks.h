#pragma once

#include "platform/engine/Inject.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class GameController;
class IVuskMap;
class Pressable;
class TutorialInteractionController;
enum class UserInteraction;

/// Holds back the button in which it is placed while a tutorial locks its `interaction`:
/// `BackButton { ButtonLock { interaction: "ShopBack" } }`. Outside of tutorials it leaves the
/// button alone.
class AbstractLock : public Widget {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    virtual bool IsComponentLocked() const = 0;
    virtual void OnLockChanged(bool isLocked) = 0;

    /// The nearest one above it, unless the template names another.
    TEMPLATE_OPTION(Pressable*, button);

private:
    void Awake() override;
    void Start() override { FixedUpdate(); }
    void FixedUpdate() override;

    Inject<TutorialInteractionController> interactionController;

    /// The name of a `UserInteraction`.
    TEMPLATE_FIELD(QString, interaction);
    UserInteraction lockedInteraction{};
    bool hadTutorialLastFrame = false;
};

/// A lock that stops the button's clicks and leaves its look as it is.
class ButtonLock : public AbstractLock {
    Q_OBJECT
    QML_ELEMENT

private:
    bool IsComponentLocked() const override;
    void OnLockChanged(bool isLocked) override;
};

/// A lock that greys the button out.
class UIButtonLock : public AbstractLock {
    Q_OBJECT
    QML_ELEMENT

private:
    bool IsComponentLocked() const override;
    void OnLockChanged(bool isLocked) override;
};

/// Greys out the home button in which it is placed while the map cannot be moved, except in the
/// step that teaches it.
class HomeButtonLock : public Widget {
    Q_OBJECT
    QML_ELEMENT

private:
    void FixedUpdate() override;

    Inject<GameController> gameController;
    Inject<IVuskMap> vuskMap;
    Inject<TutorialInteractionController> tutorialInteractionController;

    bool wasLockedLastFrame = false;
};

}  // namespace vusk

#pragma once

#include "screens/panels/AbstractMainViewCommands.h"

namespace vusk {

class VuskButton;

/// A small menu that slides up out of a bottom panel, by its own height.
class MainCommandsContextMenu : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show();
    void Dismiss(bool withAnimation);
    void ToggleShowDismiss();

private:
    void OnDisable() override { Dismiss(false); }
    void Animate(float from, float to, std::function<void()> onFinish);

    TEMPLATE_FIELD(QQuickItem*, rectAnimationContainer);
    RoutineHandle slide;
};

/// A bottom panel with a button that opens and closes a context menu.
class AbstractMainViewCommandsWithContextMenu : public AbstractMainViewCommands {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    /// An override calls this.
    void Awake() override;
    virtual void OnButtonContextMenu() { mainCommandsContextMenu->ToggleShowDismiss(); }
    /// The button runs the action and then closes the menu.
    void AddContextMenuClickListener(VuskButton& button, std::function<void()> action);

private:
    TEMPLATE_FIELD(MainCommandsContextMenu*, mainCommandsContextMenu);
    TEMPLATE_FIELD(VuskButton*, buttonContextMenu);
};

}  // namespace vusk

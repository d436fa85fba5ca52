#pragma once

#include "platform/engine/Event.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class TabButton;
class TabMenuContent;

/// A row of tab buttons and a page for each, of which one is open. It remembers the last tab, and
/// ignores further switches for three frames after each.
class TabMenu : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    int TabIndex() const { return lastOpenTab; }
    void ChangeTo(int tabIndex, bool fromUserTap);
    /// Also right after another switch.
    void ForceChangeTo(int tabIndex, bool fromUserTap);
    /// Opens the last tab, or the start tab if the template says so. Enabling the menu does too.
    void Open();
    void SetTabButtonActive(int index, bool value);

    /// The tab's index, and whether the player tapped it.
    Event<int, bool> OnTabOpened;

protected:
    // An override calls these.
    void Awake() override;
    void OnEnable() override { Open(); }
    void Update() override;

private:
    TEMPLATE_LIST(TabMenuContent, tabPages);
    TEMPLATE_LIST(TabButton, tabButtons);
    TEMPLATE_OPTION(int, startTab);
    TEMPLATE_OPTION(bool, alwaysOpenToStartTab);
    int lockedFrames = 0;
    int lastOpenTab = 0;
};

}  // namespace vusk

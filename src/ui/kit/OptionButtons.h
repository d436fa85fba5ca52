#pragma once

#include "platform/engine/Event.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class VuskButton;

/// A row of options of which one is selected: that one shows its foreground, the others a button.
class OptionButtons : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    int SelectedIndex() const { return selectedIndex; }
    void SetSelectedIndex(int index);

    Event<int> OnSelectedIndexChanged;

private:
    void Start() override;
    void Refresh();

    TEMPLATE_LIST(VuskButton, backgroundOptions);
    TEMPLATE_LIST(QQuickItem, foregroundOptions);
    TEMPLATE_OPTION(int, selectedIndex);
};

}  // namespace vusk

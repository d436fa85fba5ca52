#pragma once

#include "screens/panels/AbstractMainViewCommands.h"

namespace vusk {

/// The inventory button and the shop button.
/// Placeholder: it has no inventory button, and does not track the shop's opening.
class PurchaseCommands : public AbstractMainViewCommands {
    Q_OBJECT
    QML_ELEMENT

public:
    void HighlightInventory() {}
};

}  // namespace vusk

#pragma once

#include <optional>

#include "platform/toolkit/Widget.h"
#include "state/economy/Costs.h"

namespace vusk {

/// The tickets of a price, each in the cost display inside it that has its currency.
class TicketsCostsDisplay : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetCosts(const std::optional<Costs>& costs);
};

}  // namespace vusk

#pragma once

#include "core/hub/HubPayment.h"
#include "state/economy/Costs.h"

namespace vusk {

/// The price in a row of any of the cost tables.
Costs RowCosts(const auto& row) {
    return HubPayment::ToCosts(row.coins, row.ticketst1, row.ticketst2, row.ticketst3,
                               row.ticketst4);
}

}  // namespace vusk

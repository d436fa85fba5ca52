/*
 * Spreads one price over the cost displays below it and hides those with nothing to show.
 */
#include "screens/stats/TicketsCostsDisplay.h"

#include "ui/currency/CostDisplay.h"

namespace vusk {

void TicketsCostsDisplay::SetCosts(const std::optional<Costs>& costs) {
    for (CostDisplay* display : FindAllBelow<CostDisplay>(*this)) {
        if (costs) display->SetAmount(costs->Get(display->Currency()));
        // Without a price the display keeps its old amount but is hidden all the same.
        display->SetActive(costs && display->Amount() > 0);
    }
}

}  // namespace vusk

#include "moc_TicketsCostsDisplay.cpp"

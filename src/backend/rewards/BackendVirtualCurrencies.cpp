#include "backend/rewards/BackendVirtualCurrencies.h"

#include "state/SaveGame.h"

namespace vusk {

// Placeholder: nothing is queued or sent yet.
std::int64_t BackendVirtualCurrencies::GetPending(CurrencyType currency) const {
    return saveGame ? saveGame->pendingSubtractCurrencies.ValueOr(currency) : 0;
}

}  // namespace vusk

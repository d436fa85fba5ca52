#pragma once

#include "platform/toolkit/Widget.h"
#include "state/economy/CurrencyType.h"

namespace vusk {

/// Placeholder: keeps the amounts of a reward and shows nothing yet.
class MoneyRewardDisplay : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    const CurrencyAmounts& AllRewards() const { return allRewards; }
    void SetAllRewards(CurrencyAmounts value) { allRewards = std::move(value); }

private:
    CurrencyAmounts allRewards;
};

}  // namespace vusk

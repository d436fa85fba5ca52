#pragma once

#include <vector>

#include "foundation/config/tables/Table.h"
#include "state/economy/CurrencyType.h"

namespace vusk {

struct ComboPotEntry {
    CurrencyType currency{};
    float probability = 0;
    float bonus = 0;
};

struct ComboConfig {
    CurrencyType potCurrency{};           // Its sprite stands for the level's bonus.
    std::vector<ComboPotEntry> potTable;  // Filled by `GameConfig`.

    void MapColumns(TableRow& column);
};

/// The reward pots of the combo meter; an entry's position is its level.
struct ComboConfigs {
    std::vector<ComboConfig> comboConfigs;

    /// A level that does not exist is logged and gives null.
    const ComboConfig* FindConfig(int comboLevel) const;
};

}  // namespace vusk

#include "ui/labels/LabelSpawnRoots.h"

#include <algorithm>
#include <numeric>

#include "screens/main/MainViewMode.h"

namespace vusk {

LabelSpawnRoots::LabelSpawnRoots() {
    std::iota(ranks.begin(), ranks.end(), 0);
}

void LabelSpawnRoots::Sort(MainViewMode mode) {
    if (mode == MainViewMode::SelectUnitForOperation) {
        MoveToEnd({LabelRoot::Operations, LabelRoot::Buildings, LabelRoot::Units});
        isDefaultSort = false;
    } else if (!isDefaultSort) {
        MoveToEnd({LabelRoot::Units, LabelRoot::Buildings, LabelRoot::Operations});
        isDefaultSort = true;
    } else {
        return;
    }
    // The truck stops at the stations, and must not vanish under them. While a vehicle is chosen
    // it cannot be tapped, and lets taps through to what lies below.
    MoveToEnd({LabelRoot::Roamers});
}

void LabelSpawnRoots::MoveToEnd(std::initializer_list<LabelRoot> roots) {
    for (const LabelRoot root : roots)
        ranks[static_cast<std::size_t>(root)] = std::ranges::max(ranks) + 1;
}

}  // namespace vusk

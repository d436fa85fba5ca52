#pragma once

#include <array>
#include <cstdint>

#include "platform/base/NamedEnum.h"
#include "platform/engine/Behaviour.h"

namespace vusk {

enum class MainViewMode;

/// The groups in which labels are drawn; at the start from the back to the front.
NAMED_ENUM(LabelRoot, Generic, POIs, Patrols, Hotspots, Units, Buildings, Operations, Gifts,
           Roamers, FinishedOperations, Foreground);

/// The order in which labels are drawn. While it is inactive they are all hidden.
class LabelSpawnRoots final : public Behaviour {
public:
    LabelSpawnRoots();

    /// Puts units on top while one is being chosen, and operations afterwards; the truck stays
    /// above them all.
    void Sort(MainViewMode mode);
    /// A root of a higher rank is drawn over one of a lower rank.
    int RankOf(LabelRoot root) const { return ranks[static_cast<std::size_t>(root)]; }
    std::uint32_t NextSiblingOrder() { return ++lastSiblingOrder; }

private:
    void MoveToEnd(std::initializer_list<LabelRoot> roots);

    std::array<int, static_cast<std::size_t>(LabelRoot::Foreground) + 1> ranks{};
    std::uint32_t lastSiblingOrder = 0;
    bool isDefaultSort = true;
};

}  // namespace vusk

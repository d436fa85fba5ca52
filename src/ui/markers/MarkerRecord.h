#pragma once

#include <memory>
#include <variant>

namespace vusk {

struct PlayerBuilding;
struct PlayerGift;
struct PlayerOperation;
struct PlayerRoamer;
struct PlayerUnit;

/// What a marker at the screen's edge stands for.
using MarkerRecord = std::variant<std::monostate, std::shared_ptr<PlayerBuilding>,
                                  std::shared_ptr<PlayerUnit>, std::shared_ptr<PlayerOperation>,
                                  std::shared_ptr<PlayerGift>, std::shared_ptr<PlayerRoamer>>;

/// Null when it is of another type.
template <class Record>
Record* RecordAs(const MarkerRecord& record) {
    const auto* held = std::get_if<std::shared_ptr<Record>>(&record);
    return held ? held->get() : nullptr;
}

}  // namespace vusk

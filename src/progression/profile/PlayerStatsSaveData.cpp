/*
 * Turns the stored statistics into text and whole numbers, maps them to JSON and rebuilds them
 * from a list.
 */
#include "progression/profile/PlayerStatsSaveData.h"

#include "platform/base/Math.h"
#include "platform/net/JsonMapping.h"

namespace vusk {

PlayerStatsSaveData PlayerStatsSaveData::FromList(const StatList& list) {
    PlayerStatsSaveData data;
    // Set overwrites, so of two entries for one statistic the later one counts.
    for (const auto& [stat, value] : list) data.Set(stat, value);
    return data;
}

int PlayerStatsSaveData::GetAsInt(PlayerProfileStat stat) const {
    return Math::RoundToInt(Get(stat));
}

std::string PlayerStatsSaveData::GetDebugString() const {
    std::vector<std::string> lines;
    for (const auto& [stat, value] : stats) lines.push_back(fmt::format("{}: {}", stat, value));
    return Text::Join(lines, "\n");
}

void PlayerStatsSaveData::MapJson(JsonFields& field) {
    field("stats", stats);
}

}  // namespace vusk

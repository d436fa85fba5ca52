#pragma once

#include "foundation/config/tables/EconomyTables.h"
#include "foundation/settings/SettingValues.h"

namespace vusk {

/// The rows of a balancing table by key. A value that does not parse is logged as an error; that
/// and a missing key give the reader's default, with a warning unless the reader waives it.
class BalancingData {
public:
    /// Of two rows with one key the later holds.
    void LoadBalancingParameters(const GameSettings& parameters);
    /// Null when there is no such row.
    const GameSettingsData* FindData(std::string_view key) const;

    int Version() const { return GetInt("version", 0); }

    std::string GetString(std::string_view key, std::string_view defaultValue,
                          bool showWarning = true) const;
    bool GetBool(std::string_view key, bool defaultValue, bool showWarning = true) const;
    int GetInt(std::string_view key, int defaultValue, bool showWarning = true) const;
    double GetDouble(std::string_view key, double defaultValue, bool showWarning = true) const;

private:
    void ReportUnusable(std::string_view key, std::string_view type, bool showWarning) const;

    SettingValues::ByKey<GameSettingsData> allParametersMap;
    SettingValues values;
};

}  // namespace vusk

/*
 * Answers setting queries from a BalancingData that is built from the game's own configuration
 * when first needed. The typed getters all reach it through GetBalancingData, so none depends on
 * Initialize having run.
 */
#include "foundation/settings/LocalGameSettings.h"

#include "foundation/config/GameConfig.h"

namespace vusk {

void LocalGameSettings::Initialize(const std::function<void(bool)>& callback) {
    // The callback runs before Initialize returns.
    if (callback) callback(true);  // The table ships with the game, so there is nothing to fetch.
}

std::string LocalGameSettings::GetString(std::string_view key, std::string_view defaultValue,
                                         bool showWarning) {
    return GetBalancingData().GetString(key, defaultValue, showWarning);
}

bool LocalGameSettings::GetBool(std::string_view key, bool defaultValue, bool showWarning) {
    return GetBalancingData().GetBool(key, defaultValue, showWarning);
}

float LocalGameSettings::GetFloat(std::string_view key, float defaultValue, bool showWarning) {
    // The value is looked up as a double and then narrowed, so a float setting that does not parse
    // is logged as a double.
    return static_cast<float>(GetDouble(key, defaultValue, showWarning));
}

double LocalGameSettings::GetDouble(std::string_view key, double defaultValue, bool showWarning) {
    return GetBalancingData().GetDouble(key, defaultValue, showWarning);
}

int LocalGameSettings::GetInt(std::string_view key, int defaultValue, bool showWarning) {
    return GetBalancingData().GetInt(key, defaultValue, showWarning);
}

BalancingData& LocalGameSettings::GetBalancingData() {
    // The table is read once; later changes to the configuration's rows do not reach the copy held
    // here.
    if (!balancingData)
        balancingData.emplace().LoadBalancingParameters(gameConfig->gameSettingsDatabase);
    return *balancingData;
}

}  // namespace vusk

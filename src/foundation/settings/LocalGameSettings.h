/*
 * Declares the settings source that is backed by the shipped table, with a cache that is filled on
 * demand.
 */
#pragma once

#include <optional>

#include "foundation/settings/BalancingData.h"
#include "foundation/settings/IGameSettings.h"
#include "platform/engine/Inject.h"

namespace vusk {

class GameConfig;

/// Serves the balancing table of `GameConfig`, which it reads at the first question.
class LocalGameSettings final : public IGameSettings {
public:
    void Initialize(const std::function<void(bool)>& callback) override;

    // The overrides do not repeat the interface's default for showWarning, so it can be left out
    // only in calls through IGameSettings.
    std::string GetString(std::string_view key, std::string_view defaultValue,
                          bool showWarning) override;
    bool GetBool(std::string_view key, bool defaultValue, bool showWarning) override;
    float GetFloat(std::string_view key, float defaultValue, bool showWarning) override;
    double GetDouble(std::string_view key, double defaultValue, bool showWarning) override;
    int GetInt(std::string_view key, int defaultValue, bool showWarning) override;

    BalancingData& GetBalancingData() override;

private:
    Inject<GameConfig> gameConfig;

    // Empty until GetBalancingData is first called. The reference handed out there points into
    // this member, so it must not outlive this object.
    std::optional<BalancingData> balancingData;
};

}  // namespace vusk

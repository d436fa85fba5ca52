#pragma once

#include "foundation/settings/ITitleData.h"
#include "foundation/settings/SeasonalEventsConfig.h"
#include "foundation/settings/SettingValues.h"

namespace vusk {

/// Placeholder: asks the backend for nothing yet, so every reader gets its default.
class PlayFabTitleData final : public ITitleData, public Owner {
public:
    void Load() override;
    bool IsLoaded() const override { return isLoaded; }

    const SeasonalEventsConfig& GetSeasonalEventsConfig() const override { return seasonalEvents; }
    bool GetBool(std::string_view key, bool defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    int GetInt(std::string_view key, int defaultValue) const override;
    double GetDouble(std::string_view key, double defaultValue) const override;

private:
    SettingValues titleData;
    SeasonalEventsConfig seasonalEvents;
    bool isLoaded = false;
};

}  // namespace vusk

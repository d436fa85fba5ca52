/*
 * Declares the backend-fed settings, which hold the raw texts next to the seasonal events parsed
 * from them. Both are refreshed by a successful load and serve their defaults until then.
 */
#pragma once

#include "foundation/settings/ITitleData.h"
#include "foundation/settings/SeasonalEventsConfig.h"
#include "foundation/settings/SettingValues.h"
#include "platform/engine/Inject.h"

namespace vusk {

class BackendClient;
class GameController;
class LoadApp;
struct BackendError;
namespace api {
struct TitleDataResult;
}

/// Loads the title data at every login and on request. A failed load leaves the last good data.
class PlayFabTitleData final : public ITitleData, public Owner {
public:
    // Subscribes to the login; it does not load anything itself.
    void Initialize();

    void Load() override;
    bool IsLoaded() const override { return isLoaded; }

    // The reference stays valid for the life of this object, but a later load may change what it
    // shows.
    const SeasonalEventsConfig& GetSeasonalEventsConfig() const override { return seasonalEvents; }
    bool GetBool(std::string_view key, bool defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    int GetInt(std::string_view key, int defaultValue) const override;
    double GetDouble(std::string_view key, double defaultValue) const override;

private:
    void OnTitleDataLoaded(const api::TitleDataResult& result);
    void OnTitleDataError(const BackendError& error);
    void ReadSeasonalEventsConfig();

    Inject<BackendClient> backend;
    Inject<GameController> gameController;
    Inject<LoadApp> loadApp;

    SettingValues titleData;
    SeasonalEventsConfig seasonalEvents;
    // True from the sending of a request until its listeners have been told, so a Load called by a
    // listener is turned away.
    bool isLoading = false;
    // Stays true once set, even if a later load fails.
    bool isLoaded = false;
};

}  // namespace vusk

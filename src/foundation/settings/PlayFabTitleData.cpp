/*
 * Fetches the title data from the backend and answers typed queries from the last good copy. A
 * login or a direct call starts Load, which sends one request at a time; its answer ends in one of
 * two handlers, and both raise OnDataLoaded and then allow the next request.
 */
#include "foundation/settings/PlayFabTitleData.h"

#include "core/hub/GameController.h"
#include "core/startup/LoadApp.h"
#include "platform/base/Log.h"
#include "platform/net/BackendClient.h"

namespace vusk {

void PlayFabTitleData::Initialize() {
    // Without a LoadApp nothing is subscribed, and loading is left to direct calls of Load.
    if (LoadApp* startUp = loadApp.Find())
        startUp->OnPlayerLoggedIn.Subscribe(this, &PlayFabTitleData::Load);
}

void PlayFabTitleData::Load() {
    if (isLoading) {
        Log::Warning("Title data is currently being loaded. Not loading twice at the same time.");
        return;
    }
    // Set before sending, so that an answer arriving during the call could still clear it.
    isLoading = true;
    backend->Send(this, api::GetTitleDataRequest{},
                  std::bind_front(&PlayFabTitleData::OnTitleDataLoaded, this),
                  std::bind_front(&PlayFabTitleData::OnTitleDataError, this));
}

void PlayFabTitleData::OnTitleDataLoaded(const api::TitleDataResult& result) {
    if (result.data) {
        // The whole set is replaced, so keys that the backend no longer sends fall back to the
        // readers' defaults.
        titleData = SettingValues({result.data->begin(), result.data->end()});
        // Has to follow the assignment, as it reads its text from the new title data.
        ReadSeasonalEventsConfig();
        Log::Info("{}", seasonalEvents.ToString());
    } else {
        Log::Warning("Title data is null");
    }
    // Set before the event, so that listeners already see the data as loaded.
    isLoaded = true;
    OnDataLoaded(true);
    isLoading = false;
}

void PlayFabTitleData::OnTitleDataError(const BackendError& error) {
    gameController->HandleBannedPlayerError(error);
    Log::Error("Error loading title data: {}", error.message);
    // The loaded flag is left alone: false before the first success, true after it.
    OnDataLoaded(false);
    isLoading = false;
}

void PlayFabTitleData::ReadSeasonalEventsConfig() {
    const std::string text = GetString("seasonalEventsConfig", "");
    // A missing or empty setting keeps the events read earlier, as does one that cannot be parsed.
    if (text.empty()) return;

    if (const auto read = SeasonalEventsConfig::Parse(text)) seasonalEvents = *read;
    else Log::Error("Cannot read seasonalEventsConfig: {}", read.Error());
}

bool PlayFabTitleData::GetBool(std::string_view key, bool defaultValue) const {
    return titleData.FindBool(key).value_or(defaultValue);
}

std::string PlayFabTitleData::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* text = titleData.FindText(key);
    return text ? *text : std::string(defaultValue);
}

int PlayFabTitleData::GetInt(std::string_view key, int defaultValue) const {
    return titleData.FindInt(key).value_or(defaultValue);
}

double PlayFabTitleData::GetDouble(std::string_view key, double defaultValue) const {
    return titleData.FindDouble(key).value_or(defaultValue);
}

}  // namespace vusk

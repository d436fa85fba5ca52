#include "foundation/settings/PlayFabTitleData.h"

namespace vusk {

void PlayFabTitleData::Load() {
    isLoaded = true;
    OnDataLoaded(true);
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

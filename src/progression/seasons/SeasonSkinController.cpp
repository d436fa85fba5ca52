/*
 * Turns one title data flag into the current skin type and raises OnSkinChanged when that type
 * changes. Later loads decide again through the same handler.
 */
#include "progression/seasons/SeasonSkinController.h"

#include "foundation/config/GameConfig.h"
#include "foundation/settings/ITitleData.h"

namespace vusk {

void SeasonSkinController::Initialize() {
    titleData->OnDataLoaded.Subscribe(this, &SeasonSkinController::OnTitleDataLoaded);
    // Made on first use, it may come after the title data.
    if (titleData->IsLoaded()) OnTitleDataLoaded(true);
}

void SeasonSkinController::OnTitleDataLoaded(bool success) {
    // A failed load and a missing key both end as the default skin.
    const bool isXmas = success && titleData->GetBool(EnableXmasSkinKey, false);
    SetSeason(isXmas ? SeasonSkinType::Xmas : SeasonSkinType::Default);
}

void SeasonSkinController::SetSeason(SeasonSkinType type) {
    if (type == currentSeasonType) return;
    // Stored before the event, so a listener that asks for GetIceCreamTruckData already gets the
    // new season's data.
    currentSeasonType = type;
    OnSkinChanged(type);
}

const SeasonSkinIceCreamTruckData* SeasonSkinController::GetIceCreamTruckData() const {
    return gameConfig->seasonsSkinConfig.GetIceCreamTruckData(currentSeasonType);
}

}  // namespace vusk

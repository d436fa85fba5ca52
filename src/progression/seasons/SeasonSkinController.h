#pragma once

#include "foundation/config/assets/SeasonsSkinConfig.h"
#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"

namespace vusk {

class GameConfig;
class ITitleData;

/// Knows which season's skin the game wears. The title data switches the Christmas skin on; any
/// load that fails returns to the default one.
class SeasonSkinController : public Owner {
public:
    static constexpr const char* EnableXmasSkinKey = "EnableXmasSkin";

    void Initialize();

    SeasonSkinType CurrentSeasonType() const { return currentSeasonType; }
    bool IsSeason(SeasonSkinType type) const { return currentSeasonType == type; }
    void SetSeason(SeasonSkinType type);
    const SeasonSkinIceCreamTruckData* GetIceCreamTruckData() const;

    Event<SeasonSkinType> OnSkinChanged;

private:
    void OnTitleDataLoaded(bool success);

    Inject<GameConfig> gameConfig;
    Inject<ITitleData> titleData;

    SeasonSkinType currentSeasonType = SeasonSkinType::Default;
};

}  // namespace vusk

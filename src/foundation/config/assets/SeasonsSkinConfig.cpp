/*
 * Reads the ice-cream truck's seasonal looks from table rows and picks the one for a season,
 * falling back to the default look.
 */
#include "foundation/config/assets/SeasonsSkinConfig.h"

#include "foundation/config/tables/TableReader.h"

namespace vusk {

void SeasonSkinIceCreamTruckData::MapColumns(TableRow& column) {
    column("Season", season);
    column("Icon", icon);
    column("IconDisabled", iconDisabled);
    column("DataContainerPrefab", dataContainerPrefab);
    column("SpritesCards", spritesCards);
    column("CardFrameColor", cardFrameColor);
    column("HasPFXBackground", hasPFXBackground);
}

const SeasonSkinIceCreamTruckData* SeasonsSkinConfig::GetIceCreamTruckData(
    SeasonSkinType season) const {
    // The season is the outer loop, so its own entry wins even when a default entry stands before
    // it in the list.
    for (const SeasonSkinType wanted : {season, SeasonSkinType::Default})
        for (const SeasonSkinIceCreamTruckData& data : seasonsDataIceCreamTruck)
            if (data.season == wanted) return &data;
    return nullptr;
}

}  // namespace vusk

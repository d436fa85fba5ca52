#pragma once

#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/NamedEnum.h"

namespace vusk {

class TableRow;

NAMED_ENUM(SeasonSkinType, Default, Xmas);

/// What any season's skin names.
struct SeasonSkinData {
    SeasonSkinType season = SeasonSkinType::Default;
};

/// The ice-cream truck's look in one season.
struct SeasonSkinIceCreamTruckData : SeasonSkinData {
    /// On the truck's map label and on its marker at the screen's edge.
    std::string icon;
    /// On the label while the truck cannot be tapped.
    std::string iconDisabled;
    /// The template of the popup's seasonal decoration with its texts.
    std::string dataContainerPrefab;
    /// The pictures of the shell game's cards, by card.
    std::vector<std::string> spritesCards;
    Color cardFrameColor = DefaultCardFrameColor();
    /// Whether the popup shows its animated background.
    bool hasPFXBackground = false;

    static Color DefaultCardFrameColor() { return Color{0.9686275F, 0.8705882F, 0.7137255F, 1}; }
    void MapColumns(TableRow& column);
};

/// The skins of every season.
struct SeasonsSkinConfig {
    std::vector<SeasonSkinIceCreamTruckData> seasonsDataIceCreamTruck;

    /// The first of that season; without one the first default one; without that none.
    const SeasonSkinIceCreamTruckData* GetIceCreamTruckData(SeasonSkinType season) const;
};

}  // namespace vusk

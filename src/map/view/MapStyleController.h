#pragma once

#include <map>
#include <string>

#include "platform/base/NamedEnum.h"
#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"
#include "platform/slippy_map/TileService.h"

namespace vusk {

class GameController;
class ITitleData;
class Settings;
class SlippyMap;

/// The spelling is that of the title data and the save game.
NAMED_ENUM(MapStyle, Default, Dark, Sattelite);

/// Offers the map its three looks, switches between them and keeps the player's choice in the save
/// game. Their identifiers come from the settings "mapStyleDefault", "mapStyleDark" and
/// "mapStyleSattelite" until the title data replaces them.
class MapStyleController : public Owner {
public:
    void Initialize();

    bool IsSatteliteMode() const;
    bool IsDarkMode() const;
    MapStyle CurrentStyle() const { return GetMapStyle(IsSatteliteMode(), IsDarkMode()); }
    static MapStyle GetMapStyle(bool isSatelliteMode, bool isDarkMode);

    /// It does not save; the next save stores the choice.
    void SetMapStyle(MapStyle targetStyle, bool fromUserClick = false);
    bool IsInitialized() const { return isInitialized; }

    Event<> OnChangeMapStyle;

private:
    void ApplyCurrentStyle();
    void OnTitleDataLoaded(bool success);
    void SetStyleIds(const std::string& configJson);
    void SetStyleId(MapStyle style, const std::string& id);
    void InitializeLazy();
    void RegisterProvider();
    std::string GetUrl(MapStyle style, const std::string& accessToken) const;

    Inject<GameController> gameController;
    Inject<ITitleData> titleData;
    Inject<Settings> settings;
    Inject<SlippyMap> map;
    TileService tileService;

    std::map<MapStyle, std::string> vuskStyleIds{
        {MapStyle::Default, "vusklight0000000000000000"},
        {MapStyle::Dark, "vuskdark00000000000000000"},
        {MapStyle::Sattelite, "vusksatellite000000000000"},
    };
    bool isInitialized = false;
};

}  // namespace vusk

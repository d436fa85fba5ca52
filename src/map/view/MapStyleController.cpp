/*
 * Registers one map type per style with the map and switches between them. InitializeLazy is the
 * shared entry: its first call registers the types with the tile service's own key, and later
 * calls refresh their URLs once title data is loaded. Style ids start from the settings and may be
 * replaced by title data, while the player's choice lives in two flags of the save game.
 */
#include "map/view/MapStyleController.h"

#include "core/hub/GameController.h"
#include "foundation/settings/ITitleData.h"
#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/base/Text.h"
#include "platform/net/Http.h"
#include "platform/net/JsonMapping.h"
#include "platform/slippy_map/SlippyMap.h"
#include "state/SaveGame.h"

namespace vusk {
namespace {

constexpr std::string_view ProviderName = "vusk_provider_01";

// The optional tells an absent table, which is reported as an error, from an empty one, which
// changes nothing.
struct MapStyleConfig {
    std::optional<std::map<MapStyle, std::string>> styleIds;

    void MapJson(JsonFields& field) { field("styleIds", styleIds); }
};

// Gives ids such as "vusk_provider_01.dark". RegisterProvider uses the same lower-case style name
// as title, so the two must change together.
std::string MapTypeIdOf(MapStyle style) {
    return Text::ToLower(fmt::format("{}.{}", ProviderName, style));
}

/// Close to the style's bare land, so that a tile arrives without a flash.
Color BackgroundOf(MapStyle style) {
    switch (style) {
    case MapStyle::Dark: return Color::FromRgb(0x212733);
    case MapStyle::Sattelite: return Color::FromRgb(0x77806F);
    default: return Color::FromRgb(0xF1EEE6);
    }
}

}  // namespace

void MapStyleController::Initialize() {
    // Runs before the subscriptions, so the URLs are first built from the configured ids. A
    // missing setting keeps the present id.
    for (auto& [style, id] : vuskStyleIds) id = settings->Get("mapStyle" + EnumName(style), id);
    map->OnStart.Subscribe(this, &MapStyleController::ApplyCurrentStyle);
    gameController->RegisterSaveGameAndAllScenesLoaded(this, [this] { ApplyCurrentStyle(); });
    titleData->OnDataLoaded.Subscribe(this, &MapStyleController::OnTitleDataLoaded);
}

bool MapStyleController::IsSatteliteMode() const {
    const auto& saveGame = gameController->GetSaveGame();
    return saveGame && saveGame->isMapSatteliteMode;
}

bool MapStyleController::IsDarkMode() const {
    const auto& saveGame = gameController->GetSaveGame();
    return saveGame && saveGame->isMapDarkMode;
}

MapStyle MapStyleController::GetMapStyle(bool isSatelliteMode, bool isDarkMode) {
    // Satellite wins when both flags are set.
    if (isSatelliteMode) return MapStyle::Sattelite;
    return isDarkMode ? MapStyle::Dark : MapStyle::Default;
}

void MapStyleController::SetMapStyle(MapStyle targetStyle, bool /*fromUserClick*/) {
    // Writing both flags together leaves at most one of them true. Without a save game the map
    // still changes, but the choice is not stored.
    if (const auto& saveGame = gameController->GetSaveGame()) {
        saveGame->isMapSatteliteMode = targetStyle == MapStyle::Sattelite;
        saveGame->isMapDarkMode = targetStyle == MapStyle::Dark;
    }
    map->SetMapType(MapTypeIdOf(targetStyle));
    OnChangeMapStyle();
}

void MapStyleController::ApplyCurrentStyle() {
    // The types must be registered before one of them can be selected.
    InitializeLazy();
    SetMapStyle(CurrentStyle());
}

void MapStyleController::OnTitleDataLoaded(bool success) {
    if (!success) return;
    const std::string config = titleData->GetString("MapboxStyleConfig", "");
    // New ids go in before InitializeLazy, which builds the URLs from them. A blank config keeps
    // the ids, yet the token is still refreshed.
    if (!Text::IsBlank(config)) SetStyleIds(config);
    InitializeLazy();
}

// Merges rather than replaces: styles the config does not name keep their ids, and unreadable JSON
// changes none.
void MapStyleController::SetStyleIds(const std::string& configJson) {
    MapStyleConfig config;
    if (const Result<> read = FromJsonText(configJson, config); !read)
        return Log::Error(
            "Exception caught while deserialzing MapStyleConfig from title data json. "
            "Exception: {}",
            read.Error());
    if (!config.styleIds) return Log::Error("styleDict is null");
    for (const auto& [style, id] : *config.styleIds) SetStyleId(style, id);
}

void MapStyleController::SetStyleId(MapStyle style, const std::string& id) {
    if (Text::IsBlank(id)) Log::Warning("token is null or whitespace for style {}", style);
    else vuskStyleIds[style] = id;
}

void MapStyleController::InitializeLazy() {
    // exchange returns the old value, so the provider is registered on the first call only.
    if (!std::exchange(isInitialized, true)) RegisterProvider();
    if (!titleData->IsLoaded()) return;

    const std::string token = titleData->GetString("MapboxMapToken", "");
    // With a blank token the URLs already registered stay in use.
    if (Text::IsBlank(token)) return Log::Error("titleDataToken is null or whitespace");
    for (const auto& [style, id] : vuskStyleIds)
        if (MapType* type = map->FindMapType(MapTypeIdOf(style)))
            type->urlWithLabels = GetUrl(style, token);
    Log::Info("Updating map tokens from title data");
}

void MapStyleController::RegisterProvider() {
    std::vector<MapType> types;
    for (const auto& [style, id] : vuskStyleIds)
        types.push_back({.title = Text::ToLower(EnumName(style)),
                         .urlWithLabels = GetUrl(style, tileService.Key()),
                         .background = BackgroundOf(style)});
    map->RegisterProvider(ProviderName, std::move(types));
}

// Fills four placeholders of the pattern and leaves the rest of it untouched. Values are
// percent-encoded so that their characters cannot break the URL or pass for a placeholder replaced
// later. The style must have an entry in vuskStyleIds, because at() throws otherwise; both callers
// loop over that table.
std::string MapStyleController::GetUrl(MapStyle style, const std::string& accessToken) const {
    std::string skuToken = tileService.SkuToken();
    if (Text::IsBlank(skuToken)) {
        Log::Error("Invalid mapsSKUToken. Cannot form request url.");
        // Reduces a token of mere spaces to nothing; the URL is still formed, with an empty value
        // in that place.
        skuToken.clear();
    }
    std::string url = tileService.RasterUrlPattern();
    url = Text::Replace(url, "{mapid}", UrlEncode(vuskStyleIds.at(style)));
    url = Text::Replace(url, "{accesstoken}", UrlEncode(accessToken));
    url = Text::Replace(url, "{userid}", UrlEncode(tileService.Account()));
    return Text::Replace(url, "{skutoken}", UrlEncode(skuToken));
}

}  // namespace vusk

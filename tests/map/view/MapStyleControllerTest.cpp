/*
 * Checks how the map style is chosen, saved and turned into a tile URL. Title data and settings
 * are put in place before Launch, then a style is set and the URL is read from the active map
 * type. Where the title data is blank or broken, the settings apply.
 */
#include <gmock/gmock.h>

#include "core/hub/GameController.h"
#include "map/view/MapStyleController.h"
#include "platform/slippy_map/SlippyMap.h"
#include "state/SaveGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace vusk::test {
namespace {

using testing::HasSubstr;

class MapStyleControllerTest : public testing::Test {
protected:
    void Launch() {
        // Styles and the save game are used only after the game has loaded; the extra frames let
        // the start settle.
        game.Launch();
        ASSERT_TRUE(game.RunUntil([&] { return game.Get<GameController>().IsGameLoaded(); }));
        game.Step(3);
    }

    std::string UrlOf(MapStyle style) {
        // The URL comes from the active map type, so the style has to be set before it is read.
        game.Get<MapStyleController>().SetMapStyle(style);
        return game.Get<SlippyMap>().ActiveMapType()->urlWithLabels;
    }

    TestGame game;
};

TEST_F(MapStyleControllerTest, TheChoiceLivesInTheSaveGameAndSurvivesTheMapsStart) {
    Launch();
    auto& styles = game.Get<MapStyleController>();
    const SaveGame& save = *game.Get<GameController>().GetSaveGame();
    styles.SetMapStyle(MapStyle::Dark);
    EXPECT_TRUE(save.isMapDarkMode);
    styles.SetMapStyle(MapStyle::Sattelite);
    // The styles exclude each other: choosing the satellite view clears the dark flag.
    EXPECT_FALSE(save.isMapDarkMode);

    // Starts the map a second time, which must take the style from the save game instead of going
    // back to a default.
    game.Get<SlippyMap>().OnStart();
    EXPECT_TRUE(save.isMapSatteliteMode);
    EXPECT_EQ(game.Get<SlippyMap>().MapTypeId(), "vusk_provider_01.sattelite");
}

TEST_F(MapStyleControllerTest, TitleDataSuppliesTheTokenAndReplacesTheIdsThatItNames) {
    game.server->Admin().SetTitleData("MapboxMapToken", "a&b");
    // Only "Default" gets a new id. The blank one for "Dark" is logged and passed over, so "night"
    // from the settings stays.
    game.server->Admin().SetTitleData("MapboxStyleConfig",
                                      R"({"styleIds":{"Default":"spring","Dark":" "}})");
    game.settings.Set("mapTileHost", "https://tiles.test");
    game.settings.Set("mapStyleDark", "night");
    Launch();
    // The token is percent-encoded, because its "&" would otherwise begin a new query parameter.
    EXPECT_EQ(UrlOf(MapStyle::Default),
              "https://tiles.test/styles/v1/vusk/spring/tiles/256/{z}/{x}/{y}"
              "?events=true&access_token=a%26b&sku=unbilled");
    EXPECT_THAT(UrlOf(MapStyle::Dark), HasSubstr("/night/"));
    EXPECT_TRUE(LogCapture::Contains("token is null or whitespace for style Dark"));
}

TEST_F(MapStyleControllerTest, BrokenTitleDataLeavesTheSettingsInForce) {
    // The blank token gives way to "mapKey", which fills {accesstoken}, and the unreadable style
    // config is logged without stopping the start.
    game.server->Admin().SetTitleData("MapboxMapToken", " ");
    game.server->Admin().SetTitleData("MapboxStyleConfig", "{broken");
    game.settings.Set("mapTileUrl", "https://plain.test/{z}/{x}/{y}.png?key={accesstoken}");
    game.settings.Set("mapKey", "own");
    Launch();
    EXPECT_EQ(UrlOf(MapStyle::Dark), "https://plain.test/{z}/{x}/{y}.png?key=own");
    EXPECT_TRUE(LogCapture::Contains("titleDataToken is null or whitespace"));
    EXPECT_TRUE(LogCapture::Contains("Exception caught while deserialzing MapStyleConfig"));
}

}  // namespace
}  // namespace vusk::test

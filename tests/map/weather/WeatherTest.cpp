/*
 * Checks how weather reports turn into tags, when reports are requested, and what the displays
 * make of them. The first tests need no running game: they feed JSON straight to the tag rules and
 * a CSV sheet to the country import. The others run a whole game whose transport plays the
 * network. There a test prepares an answer or a fault, lets time pass, begins a session and then
 * reads the manager or the pieces of a widget. That order matters, because a request too soon
 * after the last one is refused and the prepared answer would go unused.
 */
#include <gmock/gmock.h>

#include "backend/account/ISessionController.h"
#include "core/hub/GameController.h"
#include "foundation/config/import/CsvSpreadsheetSource.h"
#include "map/areas/PlayAreasController.h"
#include "map/weather/MainViewWeatherDisplay.h"
#include "map/weather/WeatherBackground.h"
#include "map/weather/WeatherManager.h"
#include "map/weather/WeatherTags.h"
#include "platform/base/Files.h"
#include "platform/net/JsonMapping.h"
#include "platform/slippy_map/SlippyMap.h"
#include "platform/toolkit/Stage.h"
#include "screens/settings/SettingsView.h"
#include "state/SaveGame.h"
#include "state/records/PlayerArea.h"
#include "state/records/PlayerBuilding.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TestWorld.h"
#include "ui/kit/VuskImage.h"
#include "world/buildings/BuildingTools.h"
#include "world/spawning/SceneObjects.h"
#include "world/spawning/SpawnController.h"

namespace vusk::test {
namespace {

using OpenWeatherAPI::WeatherResponse;
using testing::ElementsAre;
using testing::IsEmpty;
using enum WeatherTag;

// The transport answers, breaks and counts requests by this name. It has to match the one that the
// game sends, or the forecasts would go unused and the counts would stay at 0.
constexpr const char* Function = "GetWeatherDataFunction";

// The defaults are mild enough to add no tag for wind or temperature, so Report("Drizzle") yields
// Rain alone. There is no "coord" in it, which leaves an area with this report without a place.
Json Report(const char* group, double temperature = 15, double wind = 2, const char* icon = "01d",
            const char* description = "") {
    return {
        {"weather", Json::array({{{"main", group}, {"description", description}, {"icon", icon}}})},
        {"main", {{"temp", temperature}}},
        {"wind", {{"speed", wind}}}};
}

TEST(WeatherTagsTest, FollowTheSkyTheWindAndTheTemperature) {
    // The cases sit close to the limits: 30 degrees is not yet ExtremeHeat but 33 is, and a wind
    // of 17 is Windy while 17.1 is Storm. Operations get every tag that applies, the display a
    // single one. Frost counts for operations at -5 and -10 but is shown only in the case of -11.
    // A clear night ("01n") is no Sun for operations, yet is shown as one. The last two cases read
    // keys in any letter case, and show that 40 degrees count for nothing without a "weather"
    // entry.
    const struct {
        Json report;
        std::vector<WeatherTag> forOperations;
        WeatherTag shown;
    } cases[] = {
        {Report("Clear", 33, 12), {Sun, Windy, ExtremeHeat}, ExtremeHeat},
        {Report("Clear", 30, 9, "01n"), {}, Sun},
        {Report("Clouds", 0, 2, "02d", "few clouds"), {LightClouds}, LightClouds},
        {Report("Clouds", -5, 17), {Cloudy, Windy, Frost}, Windy},
        {Report("Snow", -10), {Snow, Frost}, Snow},
        {Report("Snow", -11, 20), {Snow, Storm, Frost}, Frost},
        {Report("Thunderstorm", 20, 17.1), {Thunderstorm, Storm}, Storm},
        {Report("Drizzle"), {Rain}, Rain},
        {Report("Mist"), {Fog}, Fog},
        {Report("Haze"), {}, Undefined},
        {*ParseJson(R"({"Weather":[{"MAIN":"Rain"}],"Wind":null})"), {Rain}, Rain},
        {*ParseJson(R"({"main":{"temp":40}})"), {}, Undefined},
    };
    for (const auto& [report, forOperations, shown] : cases) {
        const auto response = WeatherResponse::Read(report);
        ASSERT_TRUE(response) << report;
        EXPECT_EQ(WeatherTags::DeriveWeatherTagsForOperations(*response), forOperations) << report;
        EXPECT_EQ(WeatherTags::DeriveWeatherTagsForWeatherUI(*response), shown) << report;
    }
}

TEST(WeatherEnabledCountriesTest, ImportsTheExceptionsFromASheet) {
    const TempFolder folder;
    ASSERT_TRUE(WriteFile(folder.Path() / "OAuth2.json", "{}", FileAccess::OwnerOnly));
    ASSERT_TRUE(WriteFile(folder.Path() / "weather/Countries.csv",
                          "Code,,,On\n DE ,,,TRUE\nFR,,, false\nIT\n"));
    // The source finds a sheet as "<spreadsheetId>/<worksheetName>.csv" below its folder, which is
    // why the file above is written to "weather/Countries.csv".
    CsvSpreadsheetSource source(folder.Path());
    TestEngine engine;
    engine.settings.Set(GoogleSheetsObject::CredentialsSetting, folder.Path());
    engine.Services().BindInstance<ISpreadsheetSource>(source);
    WeatherEnabledCountries countries;
    countries.spreadsheetId = "weather";
    countries.worksheetName = "Countries";
    countries.worksheetRange = "A2:D";

    ASSERT_TRUE(countries.DownloadData());
    // The range starts at A2, so the heading is skipped. Codes are trimmed and put in lower case.
    // An exclusion list takes the rows that say false, here only "fr"; IT has no fourth cell and
    // is left out.
    EXPECT_EQ(DumpJson(*ParseJson(countries.serializedJson)),
              R"({"IsExclusionList":true,"CountryCodes":["fr"]})");
    // Turned into an inclusion list, the same sheet yields the rows that say true, so "de" takes
    // the place of "fr".
    countries.LoadFromJson(R"({"IsExclusionList":false})");
    ASSERT_TRUE(countries.DownloadData());
    // The flag has the wrong type, so the whole text is dropped: even its valid empty list of
    // codes does not replace "de".
    countries.LoadFromJson(R"({"CountryCodes":[],"IsExclusionList":"broken"})");
    EXPECT_THAT(countries.GetWeatherCountriesEnabledDisabled().countryCodes, ElementsAre("de"));
}

// A game with a weather service. Both bases have a member named Run, and without the using
// declaration the name would be ambiguous in the tests.
class WeatherTest : public testing::Test, public TestWorld {
protected:
    using TestWorld::Run;

    WeatherManager& Weather() { return Get<WeatherManager>(); }
    // Wraps the report as the result of a backend function, the shape in which the game expects
    // it.
    void Forecast(const Json& report) {
        transport.Answer(Function, DumpJson({{"Data", {{"FunctionResult", report}}}}));
    }
    // Counts what is sent while the action runs and in the 0.6 seconds after it. Earlier requests
    // are forgotten first, so a test need not know how many the start took.
    std::size_t RequestsDuring(const std::function<void()>& action) {
        transport.ForgetSent();
        action();
        Run(0.6);
        return transport.Sent(Function).size();
    }
    void BeginSessionAfter(double seconds) {
        PassTime(TimeSpan::FromSeconds(seconds));
        Step();
        Get<ISessionController>().OnNewSession();
        Run(0.6);
    }
    // 61 seconds put the new session beyond the minute in which a further request is refused. With
    // less, the old weather would stay and the test would check the wrong report.
    void ChangeTo(const Json& report) {
        Forecast(report);
        BeginSessionAfter(61);
    }
};

TEST_F(WeatherTest, ComesFromTheBackendAtTheStartAndAtMostOnceAMinute) {
    Begin();
    Run(1);
    EXPECT_NE(Weather().GetWeatherTagsForWeatherUI(0), Undefined);
    // The x of a map position is its latitude. The report carries the place it was made for, which
    // later tells whether the area has moved.
    EXPECT_EQ(Weather().AreaWeather().at(0).coord.value().lat, At(0, 0).x);
    // There is only area 0 so far; an index without an area gives an empty list.
    EXPECT_THAT(Weather().GetWeatherTagsForOperations(1), IsEmpty());

    EXPECT_EQ(RequestsDuring([&] { BeginSessionAfter(50); }), 0U);
    EXPECT_TRUE(LogCapture::Contains("within too little time"));
    // The refused attempt does not start the minute anew: 50 and 10 seconds, with the short runs
    // in between, add up to more than 60 since the first request.
    EXPECT_EQ(RequestsDuring([&] { BeginSessionAfter(10); }), 1U);
}

TEST_F(WeatherTest, ANewAreaAlsoRefreshesThoseThatMovedOrHaveNoPlace) {
    Begin();
    Run(1);
    // The distance grows with the number of areas (5000, 10000 and so on), so no two areas share a
    // place.
    const auto addArea = [&] { AddArea(At(5000.0 * std::ssize(Saved().areas), 0)); };
    Saved().areas[0]->coords.y += 0.05;
    EXPECT_EQ(RequestsDuring(addArea), 1U);
    // The first shift of 0.05 was too small to refresh area 0. With this one it lies 0.2 from the
    // place of its report, so it is asked for along with the new area.
    Saved().areas[0]->coords.y += 0.15;
    EXPECT_EQ(RequestsDuring(addArea), 2U);
    // This report has no place, so all three areas lose theirs. The next new area then makes four
    // requests: three for them and one for itself.
    ChangeTo(Report("Rain"));
    EXPECT_EQ(RequestsDuring(addArea), 4U);
}

TEST_F(WeatherTest, AFailedRequestKeepsTheOldWeather) {
    Forecast(Report("Snow"));
    Begin();
    Run(1);
    // Drops what the start logged, so that the count below covers the three failures alone.
    LogCapture::Clear();
    // Three ways to fail: an error in place of a report, a report of the wrong shape, and a server
    // error. Each comes after its own 61 seconds, so none is merely refused as too early.
    ChangeTo({{"ErrorMessage", "Too many requests"}});
    ChangeTo({{"weather", "fine"}});
    transport.Break(Function, Fault::ServerError);
    BeginSessionAfter(61);
    EXPECT_EQ(LogCapture::Count("Weather API request failed"), 3);
    EXPECT_THAT(Weather().GetWeatherTagsForOperations(0), ElementsAre(Snow));
}

TEST_F(WeatherTest, RunsOnlyInTheCountriesThatTheTitleDataAllows) {
    Begin();
    // The player is in "gb". A list without a flag excludes, so the first case turns the service
    // off. An inclusion list without codes lets nobody in, whereas unreadable or absent data
    // leaves the service on.
    const std::pair<std::optional<std::string>, bool> cases[] = {
        {R"({"CountryCodes":["gb"]})", false},
        {R"({"CountryCodes":["de"]})", true},
        {R"({"IsExclusionList":false,"CountryCodes":["gb"]})", true},
        {R"({"IsExclusionList":false})", false},
        {"{nonsense", true},
        {std::nullopt, true},
    };
    for (const auto& [list, isEnabled] : cases) {
        server->Admin().SetTitleData("WeatherEnabledCountries", list);
        EXPECT_EQ(RequestsDuring([&] { Restart(); }), isEnabled ? 1U : 0U) << list.value_or("");
        EXPECT_EQ(Weather().IsServiceEnabled(), isEnabled);
    }
}

class WeatherDisplayTest : public WeatherTest {
protected:
    // Centres the map before the display is created, so that the display finds area 0 selected,
    // and gives it a second to settle.
    template <class Display>
    Display& Show() {
        Get<SlippyMap>().SetCenter(At(0, 0));  // The area under it is the selected one.
        auto* display = GetStage().Create<Display>(GetStage().GetLayer(Layer::System));
        Run(1);
        return *display;
    }

    // The name must be that of a property which holds an item, as the result is dereferenced at
    // once.
    static QQuickItem& Piece(const Widget& display, const char* name) {
        return *display.property(name).value<QQuickItem*>();
    }
    // Only for pieces that are a VuskImage, because the cast is not checked.
    static std::string SpriteOf(const Widget& display, const char* name) {
        return static_cast<VuskImage&>(Piece(display, name)).GetSprite();
    }
    static std::string TextOf(const Widget& display, const char* name) {
        return Piece(display, name).property("text").toString().toStdString();
    }
};

TEST_F(WeatherDisplayTest, TheBadgeShowsTheTemperatureInThePlayersUnits) {
    Begin();
    // The view is needed only to announce the change of units below, so an inactive one will do.
    auto* settingsView = FindInScene<SettingsView>(Inactive::Include);
    if (!settingsView) settingsView = &Spawn<SettingsView>();
    const auto& badge = Show<MainViewWeatherDisplay>();
    // Halves go to the even neighbour (22.5 to 22, 23.5 to 24), and -0.4 must not become "-0". The
    // list ends with 21 because the check in Fahrenheit builds on it: 21 * 1.8 + 32 = 69.8, shown
    // as 70.
    for (const auto& [celsius, text] :
         {std::pair{22.5, "22°C"}, {23.5, "24°C"}, {-0.4, "0°C"}, {-3, "-3°C"}, {21, "21°C"}}) {
        ChangeTo(Report("Clear", celsius));
        EXPECT_EQ(TextOf(badge, "temperatureText"), text);
    }
    // The setting has to change before the view announces it, since the badge then writes its text
    // anew without another report.
    Saved().isMetricUnits = false;
    settingsView->OnUnitSystemChanged();
    EXPECT_EQ(TextOf(badge, "temperatureText"), "70°F");
    Screenshot("weather-badge-sun");

    // Haze has no tag to show, so the badge keeps its former state; 5 degrees would have read
    // "41°F".
    ChangeTo(Report("Haze", 5));
    EXPECT_EQ(TextOf(badge, "temperatureText"), "70°F");
    ChangeTo(*ParseJson(R"({"weather":[{"main":"Rain"}]})"));
    EXPECT_EQ(TextOf(badge, "temperatureText"), "");
    EXPECT_EQ(SpriteOf(badge, "weatherImage"), "weather/rain");
    EXPECT_EQ(SpriteOf(badge, "weatherBackgroundImage"), "weather/background_bad");
    Screenshot("weather-badge-rain");
}

TEST_F(WeatherDisplayTest, TheBadgeFollowsTheSelectedArea) {
    Forecast(Report("Snow", -2));
    Begin();
    const auto& badge = Show<MainViewWeatherDisplay>();
    auto& areas = Get<PlayAreasController>();
    // Area 0 has its report by now. The fault has to come before the new area, which is thereby
    // left without one.
    transport.Break(Function, Fault::Offline);
    AddArea(At(5000, 0));
    areas.SetAreaName(0, "Home");
    areas.SetAreaName(1, "Upper Alderbridge");
    EXPECT_EQ(TextOf(badge, "areaText"), "Home");
    Screenshot("weather-badge-snow");

    areas.SetCurrentSelectedPlayArea(1);
    EXPECT_EQ(TextOf(badge, "areaText"), "Upper Alderbridge");
    EXPECT_EQ(SpriteOf(badge, "weatherImage"), "weather/general");
    EXPECT_EQ(TextOf(badge, "temperatureText"), "");
    EXPECT_TRUE(LogCapture::Contains("No weather response for area 1"));
    Screenshot("weather-badge-unknown");

    areas.SetCurrentSelectedPlayArea(0);
    // With no area selected the badge keeps what it showed last, here the snow of area 0.
    areas.SetCurrentSelectedPlayArea(PlayAreasController::NoArea);
    EXPECT_EQ(TextOf(badge, "temperatureText"), "-2°C");
}

// An area without a name of its own is named after the town of its first building, as it is
// everywhere else, also when that building comes or goes while the area stays selected.
TEST_F(WeatherDisplayTest, TheBadgeNamesTheSelectedAreaAfterItsBuildingsTown) {
    Begin();
    const auto& badge = Show<MainViewWeatherDisplay>();
    auto& areas = Get<PlayAreasController>();
    const Vector2d place = At(5000, 0);
    const int area = AddArea(place);
    Get<SlippyMap>().SetCenter(place);  // The area under it is the selected one.
    Run(1);
    ASSERT_EQ(areas.CurrentSelectedPlayArea(), area);
    // Taken while the area has no building, to compare with after the building has gone again.
    const std::string generic = areas.GetAreaDisplayName(area);
    EXPECT_EQ(TextOf(badge, "areaText"), generic);

    const auto building = std::make_shared<PlayerBuilding>();
    building->buildingType = BuildingType::Hospital;
    building->coords = place;
    building->playArea = area;
    // As the map screen places one: its town follows once it has spawned.
    Get<SpawnController>().Create(building);
    building->fullCityName = "Upper Alderbridge";
    Run(1);
    ASSERT_EQ(areas.GetAreaDisplayName(area), "Upper Alderbridge");
    EXPECT_EQ(TextOf(badge, "areaText"), "Upper Alderbridge");

    // The hospital is expected to be the last of the scene's buildings.
    Get<BuildingTools>().MoveToInventory(*Get<SceneObjects>().AllSceneBuildings().back());
    Run(1);
    ASSERT_EQ(areas.GetAreaDisplayName(area), generic);
    EXPECT_EQ(TextOf(badge, "areaText"), generic);
}

TEST_F(WeatherDisplayTest, TheBadgeStaysHiddenDuringTheMainTutorial) {
    Begin();
    Saved().isTutorial3Finished = false;
    const auto& badge = Show<MainViewWeatherDisplay>();
    ChangeTo(Report("Clear"));
    EXPECT_EQ(Piece(badge, "weatherCanvasGroup").opacity(), 0);
    // The flag is followed by a new report, with which the badge looks at it again.
    Saved().isTutorial3Finished = true;
    ChangeTo(Report("Clear"));
    EXPECT_EQ(Piece(badge, "weatherCanvasGroup").opacity(), 1);
}

TEST_F(WeatherDisplayTest, TheLoginSkyIsSunnyUnlessTheWeatherIsKnownToDiffer) {
    transport.Break(Function, Fault::Offline);
    Begin();
    const auto& sky = Show<WeatherBackground>();
    EXPECT_EQ(SpriteOf(sky, "weatherOverlayImage"), "weather/login_sun");
    // The new answer also ends the fault set at the top, so this is the first report the game
    // receives.
    ChangeTo(Report("Thunderstorm"));
    EXPECT_EQ(SpriteOf(sky, "weatherOverlayImage"), "weather/login_thunderstorm");
    Screenshot("weather-login-sky");
}

}  // namespace
}  // namespace vusk::test

import QtQuick
import QtQuick.Layouts
import Vusk

// One button for every document of the backend.
JsonGenerator {
    anchors.fill: parent
    buttonSeasonalEventsConfig: seasonalEventsConfig
    buttonSeasonalEventsOps: seasonalEventsOps
    buttonSeasonalEventsHotspots: seasonalEventsHotspots
    buttonDailyLogin2Bonus: dailyLogin2Bonus
    buttonAchievementRewards: achievementRewards
    buttonShopBundles: shopBundles
    buttonLeagueRewards: leagueRewards
    buttonMasteryConfigs: masteryConfigs
    buttonMasteryRewards: masteryRewards

    Rectangle { anchors.fill: parent; color: Theme.paper }

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap

        GameText { text: "Backend documents"; size: Theme.textLarge }
        ChunkyButton { id: seasonalEventsConfig; text: "Seasonal events config" }
        ChunkyButton { id: seasonalEventsOps; text: "Seasonal operations" }
        ChunkyButton { id: seasonalEventsHotspots; text: "Seasonal hotspots" }
        ChunkyButton { id: dailyLogin2Bonus; text: "Login bonus catalog" }
        ChunkyButton { id: achievementRewards; text: "Achievement rewards catalog" }
        ChunkyButton { id: shopBundles; text: "Shop bundles catalog and store" }
        ChunkyButton { id: leagueRewards; text: "League rewards" }
        ChunkyButton { id: masteryConfigs; text: "Mastery configurations" }
        ChunkyButton { id: masteryRewards; text: "Mastery rewards catalog" }
    }
}

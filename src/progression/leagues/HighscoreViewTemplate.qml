import QtQuick
import QtQuick.Layouts
import Vusk

// The leaderboard: leagues or rankings, their tabs, the season's end and the table.
HighscoreView {
    nodeName: "Highscores"
    goLoading: loading
    textLoadingTables: loadingTables
    textLoadingProfile: loadingProfile
    content: list.rows
    rowTemplate: Component { LeaderboardEntryTemplate {} }
    tierElements: [bronze, silver, gold, platin, diamond]
    navigationMenu: menu
    goTierHeader: tierHeader
    goNonTierHeader: plainHeader
    textLeagueEndTime: endTime
    goNoLeagueTitle: noLeagueTitle
    goNoLeagueBody: noLeagueBody
    goConnectionFailed: connectionFailed
    textPlayerScore: playerScore

    component TierHeader: LeagueTierHeader {
        id: tierRoot
        property color color
        property string badge
        property string term
        textTimeLeft: left

        anchors.fill: parent
        RowLayout {
            anchors.fill: parent
            spacing: Theme.gap
            Icon { sprite: tierRoot.badge; size: 120 }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                TitleText { Layout.fillWidth: true; term: tierRoot.term; color: tierRoot.color; outline: Theme.ink; horizontalAlignment: Text.AlignLeft }
                CaptionText { id: left; Layout.fillWidth: true }
            }
        }
    }

    Page {
        id: page
        title: "MainView/League"
        accent: Theme.gold
        trailing: [
            RowLayout {
                spacing: 8
                Icon { sprite: "currencies/coins"; size: 56 }
                GameText { id: playerScore; size: Theme.textLarge; weight: Font.ExtraBold; color: Theme.paper; outline: Theme.ink }
            }
        ]

        ColumnLayout {
            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.gapSmall

            LeagueViewNavigationMenu {
                id: menu
                Layout.fillWidth: true
                implicitHeight: column.implicitHeight
                optionsLeagueOrRank: leagueOrRank
                optionsLeagueType: leagueType
                optionsRankType: rankType

                ColumnLayout {
                    id: column
                    anchors.fill: parent
                    spacing: Theme.gapSmall

                    OptionButtons {
                        id: leagueOrRank
                        Layout.fillWidth: true
                        implicitHeight: leagueOrRankBar.implicitHeight
                        backgroundOptions: [leagues.button, rankings.button]
                        foregroundOptions: [leagues.selection, rankings.selection]
                        TabBar {
                            id: leagueOrRankBar
                            anchors.fill: parent
                            OptionPill { id: leagues; term: "League/Leagues"; color: Theme.gold }
                            OptionPill { id: rankings; term: "League/Rankings"; color: Theme.gold }
                        }
                    }
                    OptionButtons {
                        id: leagueType
                        Layout.fillWidth: true
                        implicitHeight: leagueTypeBar.implicitHeight
                        backgroundOptions: [daily.button, weekly.button, friends.button]
                        foregroundOptions: [daily.selection, weekly.selection, friends.selection]
                        TabBar {
                            id: leagueTypeBar
                            anchors.fill: parent
                            OptionPill { id: daily; term: "League/Daily" }
                            OptionPill { id: weekly; term: "League/Weekly" }
                            OptionPill { id: friends; term: "League/Friends" }
                        }
                    }
                    OptionButtons {
                        id: rankType
                        Layout.fillWidth: true
                        implicitHeight: rankTypeBar.implicitHeight
                        backgroundOptions: [region.button, country.button, world.button]
                        foregroundOptions: [region.selection, country.selection, world.selection]
                        TabBar {
                            id: rankTypeBar
                            anchors.fill: parent
                            OptionPill { id: region; term: "League/Nearby" }
                            OptionPill { id: country; term: "League/Country" }
                            OptionPill { id: world; term: "League/World" }
                        }
                    }
                }
            }

            Card {
                Layout.fillWidth: true
                implicitHeight: 190

                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 130

                    Item {
                        id: tierHeader
                        anchors.fill: parent
                        TierHeader { id: bronze; tier: 0; color: "#C77B45"; badge: "leagues/bronze"; term: "League_RankBronze" }
                        TierHeader { id: silver; tier: 1; color: "#9FAEC0"; badge: "leagues/silver"; term: "League_RankSilver" }
                        TierHeader { id: gold; tier: 2; color: "#F5B820"; badge: "leagues/gold"; term: "League_RankGold" }
                        TierHeader { id: platin; tier: 3; color: "#4CC3B5"; badge: "leagues/platin"; term: "League_RankPlatin" }
                        TierHeader { id: diamond; tier: 4; color: "#7B8CFF"; badge: "leagues/diamond"; term: "League_RankDiamond" }
                    }
                    RowLayout {
                        id: plainHeader
                        anchors.fill: parent
                        spacing: Theme.gap
                        Icon { sprite: "rewards/trophy"; size: 120 }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 4
                            TitleText { Layout.fillWidth: true; term: "League/SeasonTitle"; horizontalAlignment: Text.AlignLeft }
                            CaptionText { id: endTime; Layout.fillWidth: true }
                        }
                    }
                }
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                ScrollList { id: list; anchors.fill: parent; padding: 0; spacing: Theme.gapSmall }

                ColumnLayout {
                    anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: Theme.margin }
                    spacing: Theme.gap
                    TitleText { id: noLeagueTitle; Layout.fillWidth: true; term: "League/NoLeagueTitle"; horizontalAlignment: Text.AlignHCenter }
                    BodyText { id: noLeagueBody; term: "League/NoLeagueText"; horizontalAlignment: Text.AlignHCenter }
                    Chip { id: connectionFailed; Layout.alignment: Qt.AlignHCenter; term: "League/ConnectionFailed"; icon: "wifi-off"; fill: Theme.danger }
                }

                ColumnLayout {
                    id: loading
                    anchors.centerIn: parent
                    spacing: Theme.gap
                    Spinner {}
                    GameText { id: loadingTables; Layout.alignment: Qt.AlignHCenter; term: "Loading/Highscores" }
                    GameText { id: loadingProfile; Layout.alignment: Qt.AlignHCenter; term: "League/SyncingProfile" }
                }
            }
        }
    }
}

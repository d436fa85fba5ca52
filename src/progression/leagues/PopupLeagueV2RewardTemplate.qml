import QtQuick
import QtQuick.Layouts
import Vusk

// How a league ended: the tier it leads to, the first five, the player's place and his reward.
PopupLeagueV2Reward {
    buttonConfirm: confirm
    buttonCollect: collect
    rewardDisplay: reward
    textDaily: dailyTitle
    textWeekly: weeklyTitle
    top5: [first, second, third, fourth, fifth]
    yourResultsBanner: banner
    playerResultWorseThanTop5: own
    goMedal: medal
    leagueMedalRankText: medalRank
    goDailySentence: dailySentence
    dailyTopXText: dailySentence
    goNewLeague: newLeague
    goNewLeagueText: newLeagueText
    leagueV2TierHeader: header
    goRewardArea: rewardArea

    DialogCard {
        title: "League/EndTitle"
        accent: Theme.gold
        spacing: Theme.gapSmall

        GameText { id: dailyTitle; Layout.fillWidth: true; term: "League/DailyEnded"; horizontalAlignment: Text.AlignHCenter }
        GameText { id: weeklyTitle; Layout.fillWidth: true; term: "League/WeeklyEnded"; horizontalAlignment: Text.AlignHCenter }

        LeagueV2TierHeader {
            id: header
            Layout.fillWidth: true
            implicitHeight: 150
            background: band
            detailRight: detail
            goArrow: arrow
            trophyBorderImage: ring
            trophyImage: trophy
            leagueTitle: tierTitle

            Rectangle { id: band; anchors.fill: parent; radius: Theme.radiusSmall }
            Rectangle {
                id: detail
                anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
                width: 60
                radius: Theme.radiusSmall
            }
            RowLayout {
                anchors { fill: parent; margins: Theme.gapSmall }
                spacing: Theme.gap

                Item {
                    implicitWidth: 124
                    implicitHeight: 124
                    Icon { id: ring; anchors.fill: parent; name: "checkbox-blank-circle"; color: "white" }
                    Icon { id: trophy; anchors.centerIn: parent; size: 110 }
                }
                TitleText { id: tierTitle; Layout.fillWidth: true; color: Theme.paper; outline: Theme.ink }
                Icon {
                    id: arrow
                    name: "arrow-up-bold"
                    size: 90
                    color: Theme.paper
                    transform: Scale { origin.y: 45; yScale: header.arrowScale }
                }
            }
        }

        LeagueV2RewardTopEntryTemplate { id: first }
        LeagueV2RewardTopEntryTemplate { id: second }
        LeagueV2RewardTopEntryTemplate { id: third }
        LeagueV2RewardTopEntryTemplate { id: fourth }
        LeagueV2RewardTopEntryTemplate { id: fifth }

        GameText { id: banner; Layout.fillWidth: true; term: "League/YourResult"; color: Theme.inkSoft; horizontalAlignment: Text.AlignHCenter }
        LeagueV2RewardTopEntryTemplate { id: own }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Item {
                id: medal
                implicitWidth: 110
                implicitHeight: 110
                Icon { anchors.fill: parent; sprite: "rewards/medal" }
                GameText { id: medalRank; anchors.centerIn: parent; anchors.verticalCenterOffset: 12; size: 40; weight: Font.Black; color: Theme.paper; outline: Theme.ink }
            }
            BodyText { id: dailySentence; Layout.fillWidth: true }
            ColumnLayout {
                id: newLeague
                Layout.fillWidth: true
                BodyText { term: "League/NewWeekStarted" }
                BodyText { id: newLeagueText; term: "League/NewLeagueTier"; color: Theme.accent }
            }
        }

        Item {
            id: rewardArea
            Layout.fillWidth: true
            implicitHeight: reward.implicitHeight + Theme.gapSmall
            MoneyRewardDisplayTemplate { id: reward; anchors.centerIn: parent; size: Theme.textTitle }
        }
        PrimaryButton { id: collect; term: "Common/Collect" }
        PrimaryButton { id: confirm; term: "Common/Continue"; isBackButton: true }
    }
}

import QtQuick
import QtQuick.Layouts
import Vusk

// How a league of the first system ended: its podium, the player's place, and the league he goes on in.
PopupLeagueReward {
    tierElementsRank: [rankBronze, rankSilver, rankGold]
    tierElementsLeague: [leagueBronze, leagueSilver, leagueGold]
    colorElementsRank: [rankBand]
    colorElementsLeague: [leagueBand]
    textRank: place
    playerName: name
    avatarDisplay: avatar
    textScore: score
    containerButtonCollect: collect
    buttonCollect: collect
    buttonConfirm: confirm
    containerReward: rewardArea
    containerNoReward: noReward
    rewardDisplay: reward
    textDaily: dailyTitle
    textWeekly: weeklyTitle
    rewardParticlesCamera: burst
    rewardParticlesTexture: sparkles
    top3: [first, second, third]

    component TierTitle: LeagueTierElements {
        property string term
        leagueTitle: title
        Layout.fillWidth: true
        implicitHeight: title.visible ? title.implicitHeight : 0
        TitleText { id: title; anchors.fill: parent; term: parent.term; color: Theme.paper; outline: Theme.ink }
    }

    DialogCard {
        title: "League/EndTitle"
        accent: Theme.gold
        spacing: Theme.gapSmall

        GameText { id: dailyTitle; Layout.fillWidth: true; term: "League/DailyEnded"; horizontalAlignment: Text.AlignHCenter }
        GameText { id: weeklyTitle; Layout.fillWidth: true; term: "League/WeeklyEnded"; horizontalAlignment: Text.AlignHCenter }

        Rectangle {
            id: rankBand
            Layout.fillWidth: true
            implicitHeight: 100
            radius: Theme.radiusSmall
            ColumnLayout {
                anchors.centerIn: parent
                width: parent.width
                TierTitle { id: rankBronze; tier: 0; term: "League_RankBronze" }
                TierTitle { id: rankSilver; tier: 1; term: "League_RankSilver" }
                TierTitle { id: rankGold; tier: 2; term: "League_RankGold" }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gapSmall
            Layout.alignment: Qt.AlignBottom
            LeagueRewardTopEntryTemplate { id: second; Layout.alignment: Qt.AlignBottom }
            LeagueRewardTopEntryTemplate { id: first; Layout.alignment: Qt.AlignBottom }
            LeagueRewardTopEntryTemplate { id: third; Layout.alignment: Qt.AlignBottom }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap
            GameText { id: place; size: Theme.textTitle; weight: Font.Black }
            AvatarDisplayTemplate { id: avatar; isOwnAvatar: false; implicitWidth: 100 }
            GameText { id: name; Layout.fillWidth: true }
            Icon { sprite: "currencies/coins"; size: 44 }
            GameText { id: score; weight: Font.ExtraBold }
        }
        Rectangle {
            id: leagueBand
            Layout.fillWidth: true
            implicitHeight: 100
            radius: Theme.radiusSmall
            ColumnLayout {
                anchors.centerIn: parent
                width: parent.width
                TierTitle { id: leagueBronze; tier: 0; term: "League_RankBronze" }
                TierTitle { id: leagueSilver; tier: 1; term: "League_RankSilver" }
                TierTitle { id: leagueGold; tier: 2; term: "League_RankGold" }
            }
        }
        Showcase {
            id: rewardArea
            implicitHeight: 220
            Item {
                id: burst
                anchors.fill: parent
                RewardSparklesRandomizerTemplate { id: sparkles }
            }
            MoneyRewardDisplayTemplate { id: reward; anchors.centerIn: parent; size: Theme.textTitle }
        }
        BodyText { id: noReward; term: "League/NoReward"; horizontalAlignment: Text.AlignHCenter }
        PrimaryButton { id: collect; term: "Common/Collect" }
        PrimaryButton { id: confirm; term: "Common/Continue"; isBackButton: true }
    }
}

import QtQuick
import QtQuick.Layouts
import Vusk

MasteryView {
    nodeName: "Mastery"
    tabMenu: menu
    textCategory: page.titleText
    categoryTitles: ["Mastery/TitleDaily", "Mastery/TitleWeekly", "Mastery/Rewards"]
    textMasteryLevel: level
    textRotationTimeLeft: timeLeft
    blink: timeLeftBlink
    buttonClaimVault: vault
    textVaultValue: vaultValue
    goMoneyAndTicketsDisplay: money
    goMasteryPointsAndCPDisplay: points

    Page {
        id: page
        accent: Theme.premium
        trailing: [
            CPDisplayTemplate {
                id: points
                implicitWidth: 250

                UISnapTarget { target: "MasteryChallengePoints" }
            },
            MoneyDisplayTemplate { currency: "EMeralds"; implicitWidth: 210 },
            RowLayout {
                id: money
                spacing: Theme.gapSmall

                MoneyDisplayTemplate { implicitWidth: 260 }
                AllTicketsDisplayTemplate {}
            }
        ]

        ButtonLock { button: page.backButton; interaction: "MasteryBack" }

        TabMenu {
            id: menu
            anchors.fill: parent
            tabPages: [daily, weekly, rewards]
            tabButtons: [dailyTab, weeklyTab, rewardsTab]

            Item {
                anchors { fill: parent; topMargin: top.y + top.height + Theme.gapSmall }

                MasteryContentChallengesTemplate { id: daily }
                MasteryContentChallengesTemplate { id: weekly; isWeekly: true }
                MasteryContentRewardsTemplate { id: rewards }
            }

            ColumnLayout {
                id: top
                x: Theme.gap
                y: Theme.gap
                width: parent.width - 2 * Theme.gap
                spacing: Theme.gap

                Card {
                    RowLayout {
                        spacing: Theme.gap

                        Icon {
                            size: 190
                            sprite: "mastery/level"

                            TitleText { id: level; anchors.centerIn: parent; anchors.verticalCenterOffset: -10; width: 96; color: Theme.paper }
                        }

                        ColumnLayout {
                            GameText { Layout.fillWidth: true; term: "Mastery/Level"; size: Theme.textLarge; weight: Font.ExtraBold }
                            Chip {
                                id: timeLeft
                                Layout.alignment: Qt.AlignLeft
                                icon: "timer"
                                fill: Theme.pale(Theme.premium)

                                TimeLeftBlink { id: timeLeftBlink }
                                UISnapTarget { target: "MasteryResetTimer" }
                            }
                        }

                        ColumnLayout {
                            Layout.fillWidth: false
                            spacing: 6

                            CaptionText { Layout.alignment: Qt.AlignCenter; term: "Mastery/Vault" }
                            ChunkyButton {
                                id: vault
                                objectName: "vault"
                                Layout.minimumWidth: 270
                                interactable: false
                                color: Theme.gold
                                sprite: "mastery/vault"
                                iconSize: 96
                                padding: Theme.gap

                                GameText { id: vaultValue; size: Theme.textLarge; weight: Font.ExtraBold; color: vault.ink }
                                ButtonLock { parent: vault; interaction: "MasteryClaimVault" }
                                UISnapTarget { parent: vault; target: "MasteryVaultButton" }
                            }
                        }
                    }
                }

                TabBar {
                    TabPill {
                        id: dailyTab
                        term: "Mastery/Daily"
                        color: Theme.premium

                        ButtonLock { interaction: "MasteryChangeTabToDaily" }
                        WidgetNewMasteryChallengesTemplate { anchors.top: parent.top; anchors.right: parent.right; category: "Daily" }
                    }
                    TabPill {
                        id: weeklyTab
                        term: "Mastery/Weekly"
                        color: Theme.premium

                        ButtonLock { interaction: "MasteryChangeTabToWeekly" }
                        WidgetNewMasteryChallengesTemplate { anchors.top: parent.top; anchors.right: parent.right; category: "Weekly" }
                    }
                    TabPill {
                        id: rewardsTab
                        term: "Mastery/Rewards"
                        color: Theme.premium

                        ButtonLock { interaction: "MasteryChangeTabToRewards" }
                        UISnapTarget { target: "MasteryClickRewardTrack" }
                        WidgetNewMasteryChallengesTemplate { anchors.top: parent.top; anchors.right: parent.right; isMilestoneRewards: true }
                    }
                }
            }
        }
    }
}

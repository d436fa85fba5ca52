import QtQuick
import QtQuick.Layouts
import Vusk

BuildingUpgradeCommands {
    id: root

    component Gain: RowLayout {
        property alias term: what.term

        spacing: Theme.gap

        GameText { id: what; Layout.fillWidth: true }
    }

    isAnimatedFadeIn: true
    isAnimatedFadeOut: true
    rectTransform: card
    canvasOverlay: overlay
    buildingSelectionDisplay: selection
    levelStars: stars
    nextLevelStars: nextStars
    unitWithFrame: unit
    upgradeCosts: costs
    textUpgradeDuration: costs.duration
    statsBuildTimeLeft: timeLeft
    finishBuildButtons: finish
    buttonUpgrade: buy
    buttonClose: cross

    Rectangle {
        id: overlay

        anchors.fill: parent
        color: Theme.dim

        TapBlocker {}
    }

    Item {
        id: card

        anchors.fill: parent
        transformOrigin: Item.Bottom
        opacity: Math.min(1, 2 * overlay.opacity)

        Sheet {
            id: sheet

            BuildingSelectionDisplayTemplate {
                id: selection

                canRename: false

                LevelStarsTemplate { id: stars }
            }

            Card {
                color: Theme.pale(Theme.good)
                padding: 36
                spacing: 20

                TitleText { size: Theme.textLarge; term: root.isUpgradeInProgress ? "Panels/Upgrading" : "Panels/NextLevel" }
                LevelStarsTemplate { id: nextStars; size: 84 }

                Gain {
                    term: "Panels/OneMoreLot"

                    Rectangle {
                        implicitWidth: 132
                        implicitHeight: 132
                        radius: height / 5
                        color: Theme.accent

                        Icon { anchors.centerIn: parent; name: "parking"; size: 92; color: Theme.paper }
                    }
                }

                Gain {
                    visible: root.unlocksUnit
                    term: "Panels/UnlocksUnit"

                    WidgetUnitWithFrameTemplate { id: unit; size: 132 }
                }
            }

            CaptionText { Layout.bottomMargin: -16; term: root.isUpgradeInProgress ? "Panels/TimeRemaining" : "Panels/Price" }

            PopupUpgradeCostsTemplate {
                id: costs

                StatDisplayWithTimeTemplate { id: timeLeft }
                FinishBuildButtonsTemplate { id: finish }
            }

            PrimaryButton { id: buy; objectName: "buyUpgrade"; term: "Panels/StartUpgrade"; icon: "arrow-up-bold" }
        }

        CloseButton { id: cross; x: root.width - width - Theme.gap; y: sheet.y - 44 }
    }
}

import QtQuick
import QtQuick.Layouts
import Vusk

BuildingCommands {
    id: root

    component Lots: Row {
        id: row

        property int first: 0

        width: parent.width
        spacing: 20

        Repeater {
            model: 4

            BuildingSelectionUnitTemplate {
                required property int index

                objectName: "lot" + (row.first + index)
                width: (row.width - 3 * row.spacing) / 4
                height: 172
            }
        }
    }

    isAnimatedFadeIn: true
    isAnimatedFadeOut: true
    opacity: Math.min(1, 2 + anchoredY / 175)
    buildingSelectionDisplay: selection
    levelStars: stars
    rectResizeContainer: lots
    goRow2: secondRow
    height1Row: 172
    height2Rows: 364
    buttonRelocate: relocate
    buttonSell: sell
    buttonUpgrade: upgrading.upgrade
    buttonUpgradeSpeedUp: upgrading.speedUp
    goIsUpgradeAvailable: upgrading.badge
    upgradeText: "Panels/Upgrade"
    maxLevelText: "Panels/MaxLevel"
    statsBuildTimeLeft: timeLeft
    buttonClose: cross

    Sheet {
        id: sheet

        padding: 36

        BuildingSelectionDisplayTemplate {
            id: selection

            LevelStarsTemplate { id: stars }
        }

        Item {
            id: lots

            Layout.fillWidth: true

            Lots {}
            Lots { id: secondRow; first: 4; y: 192 }
        }

        StatDisplayWithTimeTemplate { id: timeLeft; visible: upgrading.speedUp.visible }

        ButtonRow {
            SecondaryButton { id: sell; term: "Panels/Sell"; textSize: Theme.textBody }
            SecondaryButton { id: relocate; term: "Panels/Relocate"; icon: "cursor-move"; iconSize: 56; textSize: Theme.textBody }
            UpgradeButtons { id: upgrading }
        }
    }

    CloseButton { id: cross; x: root.width - width - Theme.gap; y: sheet.y - 44 }
}

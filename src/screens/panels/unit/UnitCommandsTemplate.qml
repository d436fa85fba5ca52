import QtQuick
import QtQuick.Layouts
import Vusk

UnitCommands {
    id: root

    // A holder other than the map closes the panel in its own way.
    property bool closable: true
    readonly property alias sheet: sheet

    isAnimatedFadeIn: true
    isAnimatedFadeOut: true
    opacity: Math.min(1, 2 + anchoredY / 175)
    unitSelectionDisplay: selection
    levelStars: stars
    iconDepot: depot
    unitStrengthDisplay: strength
    unitSpeedDisplay: speed
    buttonPatrol: patrol
    buttonToDepot: toDepot
    buttonSellUnit: sell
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

        UnitSelectionDisplayTemplate {
            id: selection

            LevelStarsTemplate { id: stars }
        }

        RowLayout {
            spacing: Theme.gap

            Icon { id: depot; Layout.preferredWidth: 176; size: 112 }
            UnitStrengthDisplayTemplate { id: strength }
            UnitSpeedDisplayTemplate { id: speed }
        }

        StatDisplayWithTimeTemplate { id: timeLeft; visible: upgrading.speedUp.visible }

        ButtonRow {
            spacing: 20

            SecondaryButton { id: sell; Layout.fillWidth: false; width: 240; term: "Panels/Sell"; textSize: Theme.textBody }
            ChunkyButton { id: patrol; term: "Panels/Patrol"; icon: "flag"; iconSize: 56; textSize: Theme.textBody }
            ChunkyButton { id: toDepot; visible: false; term: "Panels/ToDepot"; icon: "home"; iconSize: 56; textSize: Theme.textBody }
            UpgradeButtons { id: upgrading }
        }
    }

    CloseButton { id: cross; visible: root.closable; x: root.width - width - Theme.gap; y: sheet.y - 44 }
}

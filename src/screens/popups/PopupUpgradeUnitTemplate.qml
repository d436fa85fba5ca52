import QtQuick
import QtQuick.Layouts
import Vusk

PopupUpgradeUnit {
    id: root

    buttonClose: cross
    textUnitName: name
    levelStars: stars
    unitStatsDisplay: now
    unitStatsAfterUpgradeDisplay: next
    upgradeCosts: costs
    textUpgradeDuration: costs.duration
    buttonUpgrade: upgrade
    finishBuildButtons: finish

    Rectangle { anchors.fill: parent; color: Theme.dim; opacity: root.presence }

    Slab {
        id: card

        // As a fold-out it rises from the bottom edge, and its lower corners stay below that.
        readonly property real overhang: root.isMainViewFoldOut ? radius : 0

        x: (root.width - width) / 2
        y: root.isMainViewFoldOut ? root.height - (height - overhang) * Theme.settle(root.presence) : (root.height - height) / 2
        width: root.isMainViewFoldOut ? root.width : 940
        height: column.implicitHeight + 2 * Theme.margin + lip + overhang
        radius: Theme.radiusLarge
        opacity: Math.min(1, root.presence * 5)
        scale: root.isMainViewFoldOut ? 1 : 0.6 + 0.4 * Theme.overshoot(root.presence)

        ColumnLayout {
            id: column

            x: Theme.margin
            y: Theme.margin
            width: card.width - 2 * Theme.margin
            spacing: Theme.gap

            Column {
                Layout.fillWidth: true

                CaptionText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    term: root.isMaxLevel ? "Panels/MaxLevel" : root.isUpgradeInProgress ? "Panels/Upgrading" : "Panels/UpgradeAllOfType"
                }
                TitleText { id: name; x: 70; width: column.width - 2 * x }
                LevelStarsTemplate { id: stars; anchors.horizontalCenter: parent.horizontalCenter }
            }

            UnitStatDisplayTemplate { id: now }
            Icon { visible: next.visible; Layout.margins: -20; name: "chevron-double-down"; size: 72; color: Theme.good }
            UnitStatDisplayTemplate { id: next }
            CaptionText { visible: costs.visible; Layout.bottomMargin: -16; term: root.isUpgradeInProgress ? "Panels/SkipTheWait" : "Panels/Price" }

            PopupUpgradeCostsTemplate {
                id: costs

                FinishBuildButtonsTemplate { id: finish; visible: false }
            }

            PrimaryButton { id: upgrade; term: "Panels/Upgrade"; icon: "arrow-up-bold" }
        }

        CloseButton { id: cross; x: card.width - width + (root.isMainViewFoldOut ? -Theme.gap : 36); y: -44 }
    }
}

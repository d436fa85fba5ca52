import QtQuick
import QtQuick.Layouts
import Vusk

CanvasLoadingHint {
    id: root

    anchors.fill: parent
    z: 100
    textHint: hint
    allLoadingHints: ["Loading Screen/Upgrades", "Loading Screen/Priority", "Loading Screen/Patrols",
        "Loading Screen/Hotspots", "Loading Screen/Truck", "Loading Screen/Spread"]

    Rectangle { anchors.fill: parent; color: Theme.ink }
    TapBlocker { anchors.fill: parent; visible: root.opacity === 1 }

    ColumnLayout {
        anchors.centerIn: parent
        width: 860
        spacing: Theme.margin

        Icon { sprite: "characters/dispatcher"; size: 420 }
        Card {
            padding: Theme.margin

            BodyText { id: hint }
        }
        Spinner { Layout.alignment: Qt.AlignCenter }
    }
}

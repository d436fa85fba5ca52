import QtQuick
import Vusk

// The dispatcher and what she says.
Item {
    id: root

    property bool showsContinue
    readonly property alias text: speech
    property real presence: 1

    function speak() {
        entrance.restart();
    }

    height: Math.max(250, speech.implicitHeight + (showsContinue ? 160 : 100))

    NumberAnimation on presence { id: entrance; from: 0; to: 1; duration: Theme.calm; running: false }

    Slab {
        anchors.fill: parent
        radius: Theme.radiusLarge - 10
        lipColor: Theme.shade(Theme.accent)
        border { width: 6; color: Theme.accent }
        scale: 0.94 + 0.06 * Theme.overshoot(root.presence)

        VuskImage {
            x: 26
            y: parent.height - height - 6
            width: 240
            height: 272
            sprite: "characters/dispatcher"
        }

        Chip { x: 290; y: -height / 2; term: "FTUE/GuideName"; icon: "headset"; fill: Theme.accent; size: 30 }

        GameText {
            id: speech
            x: 290
            y: 48
            width: parent.width - x - 36
            height: parent.height - y - (root.showsContinue ? 100 : 40)
            wraps: true
            size: 40
            weight: Font.Medium
            opacity: root.presence
        }

        Row {
            anchors { right: parent.right; bottom: parent.bottom; rightMargin: 40; bottomMargin: 26 }
            visible: root.showsContinue

            GameText { anchors.verticalCenter: parent.verticalCenter; term: "FTUE/TapToContinue"; size: Theme.textSmall; color: Theme.accent }
            Icon { name: "chevron-right"; size: 56; color: Theme.accent }
        }
    }
}

import QtQuick
import Vusk

// One dot for each service, hopping in turn while the game waits.
Row {
    id: dots

    property real phase

    spacing: 26
    NumberAnimation on phase { from: 0; to: 1; duration: 1100; loops: Animation.Infinite; running: dots.visible }

    Repeater {
        model: [Theme.fire, Theme.rescue, Theme.police, Theme.workshop]

        Rectangle {
            required property color modelData
            required property int index

            y: -26 * Math.max(0, Math.sin(2 * Math.PI * (dots.phase - index / 8)))
            width: 38
            height: width
            radius: width / 2
            color: modelData
        }
    }
}

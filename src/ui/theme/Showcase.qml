import QtQuick
import QtQuick.Layouts
import Vusk

// A sunburst behind a `sprite`, or behind whatever is centred in it.
Item {
    id: root

    property alias sprite: picture.sprite
    property color color: Theme.gold

    Layout.fillWidth: true
    implicitHeight: 340

    Glow {
        anchors.centerIn: parent
        width: root.height * 1.3
        height: width
        rays: 14
        color: root.color
    }

    Icon { id: picture; anchors.centerIn: parent; size: root.height * 0.85 }
}

import QtQuick
import Vusk

// A card that points down at the origin of its parent, and keeps within the canvas.
// Its children stand in a column.
Item {
    id: root

    // Where the tip is on the canvas.
    property real tipX: 540
    property real cardWidth: 560
    readonly property alias frame: frame
    default property alias content: card.content

    Rectangle {
        x: -width / 2
        y: -height * 1.2
        width: 56
        height: width
        radius: 8
        rotation: 45
        color: frame.color
    }
    Rectangle {
        id: frame
        x: Math.max(Theme.gap, Math.min(1080 - Theme.gap - width, root.tipX - width / 2)) - root.tipX
        y: -height - 28
        width: root.cardWidth
        height: card.implicitHeight + 16
        radius: Theme.radius + 8
        color: Theme.accent

        TapBlocker {}
        Card { id: card; anchors { fill: parent; margins: 8 } }
    }
}

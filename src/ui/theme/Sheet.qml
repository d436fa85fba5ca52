import QtQuick
import QtQuick.Layouts
import Vusk

// A panel on the bottom edge of its parent, as high as its children, which stand in a column.
Item {
    id: root

    property real padding: Theme.margin
    property alias color: surface.color
    property alias spacing: column.spacing
    default property alias content: column.data

    anchors.bottom: parent.bottom
    width: parent.width
    implicitHeight: column.implicitHeight + 2 * padding

    TapBlocker {}

    // Both reach below the edge, so that only the upper corners are round.
    Rectangle {
        anchors.fill: surface
        anchors.topMargin: -6
        radius: surface.radius
        color: Theme.line
    }

    Rectangle {
        id: surface
        anchors.fill: parent
        anchors.bottomMargin: -radius
        radius: Theme.radiusLarge
        color: Theme.paper
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: root.padding
        spacing: Theme.gap
    }
}

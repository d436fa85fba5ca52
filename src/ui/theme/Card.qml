import QtQuick
import QtQuick.Layouts
import Vusk

// A white card whose children stand in a column.
Item {
    id: root

    property real padding: Theme.gap
    property alias color: slab.color
    property alias radius: slab.radius
    property alias border: slab.border
    property alias pressed: slab.pressed
    property alias spacing: column.spacing
    default property alias content: column.data

    Layout.fillWidth: true
    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.implicitHeight + 2 * padding + slab.lip

    Slab {
        id: slab
        anchors.fill: parent
        lip: 8

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: root.padding
            spacing: Theme.gapSmall
        }
    }
}

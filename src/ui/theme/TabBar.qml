import QtQuick
import QtQuick.Layouts
import Vusk

// The white track that holds TabPills or OptionPills.
Item {
    default property alias content: row.data

    Layout.fillWidth: true
    implicitHeight: Theme.touch + slab.lip

    Slab {
        id: slab
        anchors.fill: parent
        lip: 8
        border.width: 4
        border.color: Theme.line

        RowLayout {
            id: row
            anchors.fill: parent
            spacing: 0
        }
    }
}

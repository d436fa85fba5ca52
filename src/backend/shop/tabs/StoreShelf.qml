import QtQuick
import QtQuick.Layouts
import Vusk

// The body of a tab of the store: its articles in `columns`, or a spinner while they load.
Item {
    id: root

    property bool isLoading
    property alias columns: grid.columns
    readonly property alias list: list
    readonly property alias grid: grid

    anchors.fill: parent

    ScrollList {
        id: list
        anchors.fill: parent

        GridLayout {
            id: grid

            readonly property real cellWidth: (list.rows.width + columnSpacing) / columns - columnSpacing

            Layout.fillWidth: false
            columns: 1
            columnSpacing: 20
            rowSpacing: Theme.gap
        }
    }

    Spinner { visible: root.isLoading; anchors.centerIn: parent }
}

import QtQuick
import QtQuick.Layouts
import Vusk

// Four tiles to a row, each `cell` wide.
Grid {
    readonly property real cell: 238

    Layout.alignment: Qt.AlignHCenter
    columns: 4
    spacing: 24
}

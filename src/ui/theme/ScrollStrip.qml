import QtQuick
import QtQuick.Layouts
import Vusk

// A list that scrolls sideways. Its children stand in the row `cells`; a class adds more there.
VUSKScrollRect {
    property alias spacing: cells.spacing
    property alias padding: cells.leftPadding
    readonly property alias cells: cells
    default property alias items: cells.data

    Layout.fillWidth: true
    implicitHeight: cells.height
    vertical: false
    content: cells

    Row {
        id: cells
        leftPadding: Theme.gap
        rightPadding: leftPadding
        spacing: Theme.gapSmall
    }
}

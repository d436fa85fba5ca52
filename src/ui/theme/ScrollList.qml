import QtQuick
import QtQuick.Layouts
import Vusk

// A list that scrolls up and down. Its children stand in the column `rows`; a class adds more there.
VUSKScrollRect {
    id: root

    property real padding: Theme.gap
    property alias spacing: rows.spacing
    readonly property alias rows: rows
    readonly property alias view: view
    default property alias items: rows.data

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: sheet.height
    horizontal: false
    content: sheet

    Item {
        id: sheet
        width: root.width
        height: rows.implicitHeight + 2 * root.padding

        ColumnLayout {
            id: rows
            x: root.padding
            y: root.padding
            width: root.width - 2 * root.padding
            spacing: Theme.gap
        }
    }

    Rectangle {
        visible: sheet.height > root.height + 1
        x: root.width - 18
        y: -sheet.y * root.height / Math.max(sheet.height, 1) + Theme.gapSmall
        width: 10
        height: root.height * root.height / Math.max(sheet.height, 1) - 2 * Theme.gapSmall
        radius: 5
        color: Theme.disabled
    }

    VUSKScrollView {
        id: view
        scrollRect: root
    }
}

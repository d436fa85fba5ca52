import QtQuick
import QtQuick.Layouts
import Vusk

// A row of a list: an `icon` or `sprite`, a `term` with an optional `detail` term under it, and its
// children at the right end.
RowLayout {
    id: root

    property string icon
    property string sprite
    property color iconColor: Theme.accent
    property alias term: title.term
    property alias detail: detail.term
    readonly property alias titleText: title
    readonly property alias detailText: detail

    Layout.fillWidth: true
    Layout.fillHeight: false
    Layout.minimumHeight: Theme.touch
    spacing: Theme.gap

    Icon {
        visible: sprite !== ""
        Layout.preferredWidth: 104
        size: root.icon ? 72 : 104
        sprite: root.icon ? "symbol/" + root.icon : root.sprite
        color: root.icon ? root.iconColor : "white"
    }

    ColumnLayout {
        spacing: 0

        GameText {
            id: title
            Layout.fillWidth: true
        }

        CaptionText {
            id: detail
            Layout.fillWidth: true
            visible: markup !== ""
            wraps: true
            weight: Font.Medium
        }
    }
}

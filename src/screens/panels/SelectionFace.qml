import QtQuick
import Vusk

// The look of a selection display: a picture, a name with a pencil, a description, and below them
// its children. The whole name is the button that renames.
Item {
    id: root

    property bool canRename: true
    readonly property alias frame: frame
    readonly property alias name: name
    readonly property alias description: description
    readonly property alias renameButton: rename
    default property alias content: extras.data
    // Leaves room for the panel's close button.
    readonly property real textWidth: width - name.x - 110

    anchors.fill: parent

    GearFrame { id: frame; size: root.height }

    GameText {
        id: name

        x: frame.width + Theme.gap
        width: Math.min(implicitWidth, root.textWidth - pencil.width)
        size: Theme.textLarge
        weight: Font.ExtraBold
    }

    Icon {
        id: pencil

        visible: root.canRename
        anchors { left: name.right; leftMargin: 10; verticalCenter: name.verticalCenter }
        name: "pencil"
        size: 48
        color: rename.pressed ? Theme.ink : Theme.accent
    }

    CaptionText { id: description; x: name.x; anchors.top: name.bottom; width: root.textWidth }
    VuskButton { id: rename; objectName: "rename"; visible: root.canRename; x: name.x; y: -16; width: name.width + 80; height: Theme.touch }
    Item { id: extras; x: name.x - 4; y: root.height - 60 }
}

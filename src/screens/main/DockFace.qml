import QtQuick
import QtQuick.Layouts
import Vusk

// The look of a button in the row at the bottom of the map: a picture over a caption. Children,
// such as a badge, lie on its face.
Slab {
    id: root

    required property Pressable button
    property alias sprite: picture.sprite
    property alias term: caption.term
    property alias textSize: caption.size

    anchors.fill: parent
    pressed: button.pressed
    opacity: button.interactable ? 1 : 0.6
    border { width: 4; color: lipColor }

    Icon {
        id: picture
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        size: caption.y - y
    }

    GameText {
        id: caption
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
        size: 30
        weight: Font.ExtraBold
        color: Theme.inkOn(root.color)
        horizontalAlignment: Text.AlignHCenter
    }
}

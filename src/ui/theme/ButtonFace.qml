import QtQuick
import QtQuick.Layouts
import Vusk

// The look of a chunky button, for any kind of VuskButton: a picture, a label and whatever is put
// into it, in a row.
Item {
    id: root

    required property Pressable button
    property color color: Theme.accent
    property color ink: button.interactable ? Theme.inkOn(color) : Theme.paper
    property string icon
    property string sprite
    property int iconSize: 68
    property real padding: Theme.margin
    property alias radius: slab.radius
    readonly property alias label: label
    default property alias content: row.data

    anchors.fill: parent
    implicitWidth: row.implicitWidth + 2 * padding
    implicitHeight: Theme.touch + Theme.lip

    Slab {
        id: slab
        anchors.fill: parent
        color: root.button.interactable ? root.color : Theme.disabled
        pressed: root.button.pressed
        border.width: root.color.hslLightness > 0.9 ? 4 : 0
        border.color: lipColor

        RowLayout {
            id: row
            anchors.centerIn: parent
            width: Math.min(implicitWidth, root.width - root.padding)
            spacing: Theme.gapSmall

            Icon {
                visible: sprite !== ""
                size: root.iconSize
                sprite: root.icon ? "symbol/" + root.icon : root.sprite
                color: root.icon ? root.ink : "white"
            }

            GameText {
                id: label
                Layout.fillWidth: true
                visible: markup !== ""
                size: Theme.textLarge
                weight: Font.ExtraBold
                color: root.ink
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}

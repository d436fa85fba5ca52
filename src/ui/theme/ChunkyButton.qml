import QtQuick
import QtQuick.Layouts
import Vusk

// The game's button, in any `color`. It shows an `icon` (a symbol) or a `sprite`, a `term` or
// `text`, and then its children.
VuskButton {
    id: root

    property string term
    property string text
    property int textSize: Theme.textLarge
    property alias color: face.color
    property alias ink: face.ink
    property alias icon: face.icon
    property alias sprite: face.sprite
    property alias iconSize: face.iconSize
    property alias padding: face.padding
    property alias radius: face.radius
    default property alias content: face.content

    Layout.fillWidth: true
    implicitWidth: face.implicitWidth
    implicitHeight: face.implicitHeight
    label: face.label
    targetGraphic: face
    onTermChanged: face.label.term = term
    onTextChanged: face.label.text = text

    ButtonFace {
        id: face
        button: root
        label.size: root.textSize
    }
}

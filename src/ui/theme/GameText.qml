import QtQuick
import Vusk

// One line of bold text. Give it a `term`, a plain `text` or `markup`.
VuskText {
    id: root

    property int size: Theme.textBody
    property int weight: Font.Bold
    property alias wraps: face.wraps
    property int horizontalAlignment: Text.AlignLeft
    property alias verticalAlignment: face.verticalAlignment
    // A thin rim, for text that lies on the map or on a picture.
    property color outline: "transparent"

    color: Theme.ink
    implicitWidth: Math.ceil(face.implicitWidth)
    implicitHeight: wraps ? face.implicitHeight : Math.round(size * 1.25)

    TextFace {
        id: face
        anchors.fill: parent
        source: root
        font.pixelSize: root.size
        font.weight: root.weight
        horizontalAlignment: root.horizontalAlignment
        style: root.outline.a > 0 ? Text.Outline : Text.Normal
        styleColor: root.outline
    }
}

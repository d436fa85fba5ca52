import QtQuick
import QtQuick.Layouts
import Vusk

LevelStars {
    id: root

    property int size: 56
    property int stars: 8

    Layout.alignment: Qt.AlignCenter
    implicitWidth: size * stars
    implicitHeight: size

    Repeater {
        model: root.stars

        OnOffImageDisplay {
            required property int index

            x: index * root.size
            goOn: lit
            goOff: dark
            imageOn: lit

            Icon { id: dark; name: "star"; size: root.size; color: Theme.line }
            Icon { id: lit; name: "star"; size: root.size; visible: false }
        }
    }
}

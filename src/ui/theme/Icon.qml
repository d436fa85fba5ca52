import QtQuick
import QtQuick.Layouts
import Vusk

// A square picture: a `sprite`, or a symbol of the icon font by its `name`.
VuskImage {
    property string name
    property int size: 64

    Layout.alignment: Qt.AlignCenter
    implicitWidth: size
    implicitHeight: size
    sprite: name ? "symbol/" + name : ""
    color: name ? Theme.ink : "white"
}

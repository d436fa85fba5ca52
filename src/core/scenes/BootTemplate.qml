import QtQuick
import Vusk

// Placeholder: shows the name and loads no scenes yet.
Widget {
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: "#1F2A44"

        Text {
            anchors.centerIn: parent
            text: "Vusk"
            color: "white"
            font.pixelSize: 200
        }
    }
}

import QtQuick
import Vusk

// An on-off switch: right is on.
SlideToggle {
    id: root

    implicitWidth: 160
    implicitHeight: Theme.touch
    buttonToggle: button

    Rectangle {
        anchors.centerIn: parent
        width: 152
        height: 88
        radius: height / 2
        color: root.isLeft ? Theme.disabled : Theme.good

        Rectangle {
            x: root.isLeft ? y : parent.width - width - y
            y: 8
            width: height
            height: parent.height - 2 * y
            radius: height / 2
            color: Theme.paper

            Behavior on x {
                NumberAnimation { duration: Theme.quick }
            }
        }
    }

    VuskButton {
        id: button
        anchors.fill: parent
    }
}

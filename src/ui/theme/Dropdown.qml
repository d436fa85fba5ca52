import QtQuick
import QtQuick.Layouts
import Vusk

// Shows the chosen option; a tap opens all of them over the screen.
VuskDropdown {
    id: root

    property bool isOpen: false

    Layout.fillWidth: true
    implicitWidth: 400
    implicitHeight: box.implicitHeight
    onVisibleChanged: isOpen = false

    SecondaryButton {
        id: box
        anchors.fill: parent
        text: root.options[root.selectedIndex] ?? ""
        textSize: Theme.textBody
        onClicked: root.isOpen = true

        Icon { name: "chevron-down" }
    }

    Loader {
        parent: root.overlay
        anchors.fill: parent
        active: root.isOpen

        sourceComponent: VuskButton {
            onClicked: root.isOpen = false

            Rectangle {
                anchors.fill: parent
                color: Theme.dim
            }

            BackButton {
                x: Theme.gap
                y: Theme.gap
                onClicked: root.isOpen = false
            }

            ScrollList {
                anchors.centerIn: parent
                width: 860
                height: Math.min(implicitHeight, parent.height - 400)
                spacing: Theme.gapSmall

                Repeater {
                    model: root.options

                    ChunkyButton {
                        required property int index
                        required property string modelData

                        text: modelData
                        textSize: Theme.textBody
                        color: index === root.selectedIndex ? Theme.accent : Theme.paper
                        onClicked: {
                            root.choose(index);
                            root.isOpen = false;
                        }
                    }
                }
            }
        }
    }
}

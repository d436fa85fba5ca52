import QtQuick
import QtQuick.Layouts
import Vusk

ManagerAreaNavigation {
    id: root

    readonly property alias previousButton: previous
    readonly property alias nextButton: next

    Layout.fillWidth: true
    implicitHeight: previous.implicitHeight
    buttonPrevious: previous
    buttonNext: next
    textAreaName: name

    RoundButton { id: previous; objectName: "previousArea"; icon: "chevron-left" }
    RoundButton { id: next; objectName: "nextArea"; anchors.right: parent.right; icon: "chevron-right" }
    TitleText {
        id: name
        anchors { left: previous.right; right: next.left; margins: Theme.gap }
        y: 18
        size: Theme.textLarge
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 96
        spacing: Theme.gapSmall

        Repeater {
            model: root.dotCount

            Rectangle {
                required property int index

                width: 24
                height: width
                radius: width / 2
                color: index === root.litDot ? Theme.accent : Theme.disabled
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Vusk

BuildingOrUnitIcon {
    id: root

    property int size: 180

    Layout.alignment: Qt.AlignCenter
    implicitWidth: size
    implicitHeight: size

    Rectangle {
        visible: root.isBuilding || root.isUnit
        anchors.fill: parent
        radius: root.isUnit ? width / 2 : width / 5
        color: Theme.pale(root.color)
        border.width: width / 24
        border.color: root.color

        Icon { anchors.centerIn: parent; size: parent.width * 0.78; sprite: root.sprite }
    }
}

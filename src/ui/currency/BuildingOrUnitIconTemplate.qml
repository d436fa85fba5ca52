import QtQuick
import QtQuick.Layouts
import Vusk

BuildingOrUnitIcon {
    id: root

    property int size: 180

    Layout.alignment: Qt.AlignCenter
    implicitWidth: size
    implicitHeight: size

    // A building comes without a service colour: its picture stands on its own, rather than on a
    // white tile that would cut into what lies behind it.
    readonly property bool hasTile: !Qt.colorEqual(root.color, "white")

    Rectangle {
        visible: root.isBuilding || root.isUnit
        anchors.fill: parent
        radius: root.isUnit ? width / 2 : width / 5
        color: root.hasTile ? Theme.pale(root.color) : "transparent"
        border.width: root.hasTile ? width / 24 : 0
        border.color: root.color

        Icon { anchors.centerIn: parent; size: parent.width * 0.78; sprite: root.sprite }
    }
}

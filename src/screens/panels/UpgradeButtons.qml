import QtQuick
import QtQuick.Layouts
import Vusk

// The upgrade button of a panel with its badge, and the button that takes its place while the
// upgrade runs.
Item {
    readonly property alias upgrade: upgrade
    readonly property alias speedUp: speedUp
    readonly property alias badge: badge

    Layout.fillWidth: true
    implicitHeight: upgrade.implicitHeight

    PrimaryButton { id: upgrade; objectName: "upgrade"; anchors.fill: parent; icon: "arrow-up-bold"; iconSize: 56; textSize: Theme.textBody }
    Badge { id: badge; anchors { right: parent.right; top: parent.top; margins: -8 } opacity: upgrade.visible ? 1 : 0; visible: false }

    ChunkyButton {
        id: speedUp

        objectName: "speedUp"
        anchors.fill: parent
        visible: false
        term: "Panels/SpeedUp"
        icon: "fast-forward"
        iconSize: 56
        textSize: Theme.textBody
        color: Theme.gold
    }
}

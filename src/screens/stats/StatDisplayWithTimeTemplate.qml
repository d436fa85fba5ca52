import QtQuick
import QtQuick.Layouts
import Vusk

StatDisplayWithTime {
    Layout.fillWidth: true
    implicitHeight: bar.visible ? bar.height : 0
    imageUpgradeProgress: bar
    textUpgradeDuration: bar.label

    TimeBar { id: bar; width: parent.width }
}

import QtQuick
import QtQuick.Layouts
import Vusk

UnitStatDisplay {
    id: root

    readonly property alias serviceColor: frame.color

    Layout.fillWidth: true
    implicitHeight: frame.height + (bar.visible ? bar.height + Theme.gap : 0)
    unitIcon: frame.picture
    unitColorElements: [frame]
    textLevel: level.number
    unitStrengthDisplay: strength
    unitSpeedDisplay: speed
    imageUpgradeProgress: bar
    textUpgradeDuration: bar.label

    GearFrame { id: frame }
    LevelCaption { id: level; x: figures.x; y: 12 }

    RowLayout {
        id: figures

        anchors { left: frame.right; leftMargin: Theme.gap; right: parent.right; bottom: frame.bottom }
        spacing: Theme.gapSmall

        UnitStrengthDisplayTemplate { id: strength }
        UnitSpeedDisplayTemplate { id: speed }
    }

    TimeBar { id: bar; y: frame.height + Theme.gap; width: root.width }
}

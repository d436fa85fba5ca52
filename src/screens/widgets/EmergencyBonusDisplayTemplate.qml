import QtQuick
import QtQuick.Layouts
import Vusk

EmergencyBonusDisplay {
    id: root

    component Tier: EmergencyBonusSegment {
        width: root.width * flexibleWidth / 100
        height: bar.height
        textBonus: percent

        TitleText { id: percent; anchors.fill: parent; size: Theme.textSmall; color: Theme.paper }
        Rectangle { visible: parent.x > 0; width: 4; height: parent.height; color: Theme.paper }
    }

    Layout.fillWidth: true
    implicitHeight: 128
    imageProgress: bar
    bonusSegments: [first, second, third]
    rectMarkerAnchorLeft: start
    rectMarkerAnchorRight: end
    rectMarker: marker
    textMarkerBonus: bonus

    Bar {
        id: bar
        anchors.bottom: parent.bottom
        width: root.width
        height: 56

        Row {
            Tier { id: first }
            Tier { id: second }
            Tier { id: third }
        }
    }
    Item { id: start }
    Item { id: end; x: root.width }
    Item {
        id: marker

        Chip { id: bonus; x: -width / 2; fill: Theme.good }
    }
}

import QtQuick
import Vusk

RoamerBorderMarker {
    width: Theme.touch
    height: Theme.touch
    beak: pin.beak
    icon: pin.icon
    textTimeLeftTop: above
    textTimeLeftBottom: below

    MarkerPin {
        id: pin
        color: "#FFC9DE"
        icon.sprite: "world/ice_cream_truck"
    }
    LabelTag {
        id: above
        anchors.horizontalCenter: parent.horizontalCenter
        y: -height + 14
    }
    LabelTag {
        id: below
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 14
    }
}

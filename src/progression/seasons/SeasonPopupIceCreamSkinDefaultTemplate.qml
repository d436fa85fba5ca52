import QtQuick
import Vusk

// The ice-cream truck's popup in its default dress: a picture on each side and the texts between.
SeasonPopupIceCreamSkin {
    component Line: BodyText {
        anchors.centerIn: parent
        width: parent.width - 340
        horizontalAlignment: Text.AlignHCenter
        weight: Font.Bold
        color: "#EC6FA6"
    }

    anchors.fill: parent
    textStart: start
    textPick: pick
    textReveal1: reveal
    textGetAll: getAll

    Icon { anchors.left: parent.left; anchors.verticalCenter: parent.verticalCenter; size: 150; sprite: "world/ice_cream_cone" }
    Icon { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; size: 150; sprite: "world/ice_sundae" }

    Line { id: start; term: "IceCreamTruck/DefaultStart" }
    Line { id: pick; term: "IceCreamTruck/DefaultPick" }
    Line { id: reveal; term: "IceCreamTruck/DefaultReveal1" }
    Line { id: getAll; term: "IceCreamTruck/DefaultGetAll" }
}

import QtQuick
import Vusk

// The ice-cream truck's popup in its xmas dress: a picture on each side and the texts between.
SeasonPopupIceCreamSkin {
    component Line: BodyText {
        anchors.centerIn: parent
        width: parent.width - 340
        horizontalAlignment: Text.AlignHCenter
        weight: Font.Bold
        color: "#2E7D5B"
    }

    anchors.fill: parent
    textStart: start
    textPick: pick
    textReveal1: reveal
    textGetAll: getAll

    Icon { anchors.left: parent.left; anchors.verticalCenter: parent.verticalCenter; size: 150; sprite: "world/xmas_tree" }
    Icon { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; size: 150; sprite: "world/xmas_snowman" }

    Line { id: start; term: "IceCreamTruck/XmasStart" }
    Line { id: pick; term: "IceCreamTruck/XmasPick" }
    Line { id: reveal; term: "IceCreamTruck/XmasReveal1" }
    Line { id: getAll; term: "IceCreamTruck/XmasGetAll" }
}

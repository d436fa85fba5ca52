import QtQuick
import Vusk

// A card of the shell game. It turns about its upright middle line, grows a little as it does, and
// steps back into the dusk while another card is the player's.
ShellGameCard {
    id: root

    button: tap
    goFront: front
    goBack: back
    imageReward: rewardIcon
    textAmount: amount
    goSelected: selection
    goCollected: collected
    rewardAnchor: anchor
    width: 280
    height: 390
    opacity: isInBackground ? 0.55 : 1

    Glow {
        visible: root.isShineEnabled
        anchors.centerIn: parent
        width: 460
        height: 460
        rays: 12
        color: Theme.gold
    }

    Item {
        id: content
        anchors.fill: parent
        scale: root.flipScale * (root.isInBackground ? 0.92 : 1)
        transform: Scale {
            origin.x: content.width / 2
            xScale: Math.max(0.001, Math.cos(root.flipAngle * Math.PI / 180))
        }

        Slab {
            anchors.fill: parent
            color: root.frameColor
        }

        Item {
            id: front
            anchors { fill: parent; margins: 18; bottomMargin: 18 + Theme.lip }

            Rectangle { anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.paper }
            VuskImage { anchors.centerIn: parent; width: 200; height: 200; sprite: root.bgSprite; opacity: 0.22 }
            Column {
                anchors.centerIn: parent
                spacing: 4

                VuskImage { id: rewardIcon; width: 150; height: 150; anchors.horizontalCenter: parent.horizontalCenter }
                GameText { id: amount; size: Theme.textTitle; weight: Font.ExtraBold; anchors.horizontalCenter: parent.horizontalCenter }
            }
        }

        Item {
            id: back
            anchors { fill: parent; margins: 18; bottomMargin: 18 + Theme.lip }

            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusSmall
                color: Qt.darker(root.frameColor, 1.25)
                border.color: Theme.paper
                border.width: 6
            }
            VuskImage { anchors.centerIn: parent; width: 190; height: 190; sprite: root.bgSprite }
            Icon { anchors.right: parent.right; anchors.bottom: parent.bottom; anchors.margins: 12; name: "help-circle"; size: 64; color: Theme.paper }
        }

        Rectangle {
            id: selection
            anchors { fill: parent; margins: -10 }
            radius: Theme.radius
            color: "transparent"
            border.color: Theme.good
            border.width: 12
        }
    }

    // The tick is cut out of its disc, and the disc straddles the card's lower edge: without the
    // paper behind it the tick showed the edge and the green frame, broken into pieces.
    Item {
        id: collected
        objectName: "collected"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -40 }
        width: 84
        height: 84

        Rectangle { anchors.centerIn: parent; width: 60; height: 60; radius: 30; color: Theme.paper }
        Icon { anchors.centerIn: parent; name: "check-circle"; size: 84; color: Theme.good }
    }

    Item { id: anchor; anchors.centerIn: parent }

    VuskButton { id: tap; anchors.fill: parent }
}

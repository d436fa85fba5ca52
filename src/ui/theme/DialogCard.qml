import QtQuick
import QtQuick.Layouts
import Vusk

// The body of a popup: it dims the screen and pops up a card with the term `title` on a band of
// `accent`, under an optional `sprite` or `icon`. Its children stand in a column.
Item {
    id: root

    property VuskPopup popup: parent as VuskPopup
    property alias title: titleText.term
    property string sprite
    property string icon
    property color accent: Theme.accent
    // Shows a cross that closes the popup, unless its class wires `closeButton` itself.
    property bool closable: false
    property bool closesItself: true
    property alias cardWidth: card.width
    property alias spacing: column.spacing
    readonly property alias titleText: titleText
    readonly property alias emblem: emblem
    readonly property alias closeButton: closeButton
    default property alias content: column.data

    readonly property real presence: popup ? popup.presence : 1
    readonly property real emblemReach: medallion.visible ? medallion.height / 2 : 0

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.dim
        opacity: root.presence
    }

    Slab {
        id: card

        // A card that is too high for the screen shrinks.
        readonly property real fit: Math.min(1, (root.height - 120) / (height + root.emblemReach))

        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.emblemReach / 2
        width: 940
        height: column.y + column.implicitHeight + Theme.margin + lip
        radius: Theme.radiusLarge
        opacity: Math.min(1, root.presence * 5)
        scale: fit * (0.6 + 0.4 * Theme.overshoot(root.presence))

        Item {
            id: band
            width: card.width
            height: 150 + root.emblemReach * 0.85

            Rectangle {
                width: card.width
                height: 2 * radius
                radius: card.radius
                color: root.accent
            }

            Rectangle {
                anchors.fill: parent
                anchors.topMargin: card.radius
                color: root.accent
            }

            TitleText {
                id: titleText
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                width: parent.width - (root.closable && !medallion.visible ? 240 : 2 * Theme.margin)
                height: 150
                color: Theme.inkOn(root.accent)
            }
        }

        Rectangle {
            id: medallion
            visible: emblem.sprite !== ""
            x: (card.width - width) / 2
            y: -height / 2
            width: 240
            height: width
            radius: width / 2
            color: Theme.paper
            border.width: 12
            border.color: root.accent

            Icon {
                id: emblem
                anchors.centerIn: parent
                size: root.icon ? 136 : 160
                sprite: root.icon ? "symbol/" + root.icon : root.sprite
                color: root.icon ? root.accent : "white"
            }
        }

        ColumnLayout {
            id: column
            x: Theme.margin
            y: band.height + Theme.margin
            width: card.width - 2 * Theme.margin
            spacing: Theme.margin - 8
        }

        CloseButton {
            id: closeButton
            visible: root.closable
            x: card.width - width + 36
            y: -44
            onClicked: if (root.closesItself) root.popup.close()
        }
    }
}

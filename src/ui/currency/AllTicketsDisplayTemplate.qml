import QtQuick
import QtQuick.Layouts
import Vusk

// The fold-out hangs below the button, flush with its right edge.
AllTicketsDisplay {
    id: root

    z: 1
    buttonFoldout: open
    buttonCloseFoldout: close
    canvasGroupFoldout: foldout
    implicitWidth: open.implicitWidth
    implicitHeight: open.implicitHeight

    // Each balance with the name that the shop sells it by.
    component TicketRow: RowLayout {
        property alias currency: balance.currency
        property alias term: name.term

        spacing: Theme.gap

        CaptionText { id: name; Layout.fillWidth: true }
        MoneyDisplayTemplate { id: balance }
    }

    RoundButton { id: open; objectName: "tickets"; anchors.fill: parent; sprite: "currencies/t1" }

    Item {
        id: foldout
        anchors.fill: parent

        // A tap anywhere on the screen closes it.
        VuskButton { id: close; anchors.centerIn: parent; width: 3000; height: 6000; isBackButton: true }

        Card {
            anchors { top: parent.bottom; right: parent.right; topMargin: Theme.gapSmall }
            color: Theme.backdrop

            TicketRow { currency: "T1"; term: "Common/TicketsT1" }
            TicketRow { currency: "T2"; term: "Common/TicketsT2" }
            TicketRow { currency: "T3"; term: "Common/TicketsT3" }
            TicketRow { currency: "T4"; term: "Common/TicketsT4" }
        }
    }
}

import QtQuick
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

    RoundButton { id: open; objectName: "tickets"; anchors.fill: parent; sprite: "currencies/t1" }

    Item {
        id: foldout
        anchors.fill: parent

        // A tap anywhere on the screen closes it.
        VuskButton { id: close; anchors.centerIn: parent; width: 3000; height: 6000; isBackButton: true }

        Card {
            anchors { top: parent.bottom; right: parent.right; topMargin: Theme.gapSmall }
            color: Theme.backdrop

            MoneyDisplayTemplate { currency: "T1" }
            MoneyDisplayTemplate { currency: "T2" }
            MoneyDisplayTemplate { currency: "T3" }
            MoneyDisplayTemplate { currency: "T4" }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Vusk

AvatarLayerContent {
    id: root

    readonly property int tileSize: 244

    anchors.fill: parent
    layoutGroup: grid
    scrollRect: list
    partTemplate: Component {
        AvatarDesignerContentPart {
            id: part

            implicitWidth: root.tileSize
            implicitHeight: root.tileSize + 8
            button: tap
            image: picture
            textDebug: debug
            widgetNewItem: hint

            Slab {
                anchors.fill: parent
                lip: 8
                pressed: tap.pressed
                color: part.isLocked ? Theme.well : Theme.paper
                border { width: part.isSelected ? 10 : 0; color: Theme.accent }

                Icon { anchors.fill: picture; visible: !part.isEmptyPiece; sprite: "avatar/mannequin" }
                Icon { id: picture; anchors { fill: parent; margins: 18 } opacity: part.isLocked ? 0.6 : 1 }
                Icon { anchors { right: parent.right; bottom: parent.bottom; margins: 8 } visible: part.isLocked; sprite: "rewards/lock"; size: 76 }
                GameText { id: debug; anchors.fill: parent; size: 20; wraps: true }
            }
            VuskButton { id: tap; anchors.fill: parent }
            WidgetNewAvatarItemTemplate { id: hint; anchors.right: parent.right }
        }
    }

    ScrollList {
        id: list
        anchors.fill: parent

        GridLayout { id: grid; Layout.fillWidth: false; columns: 4; columnSpacing: Theme.gapSmall; rowSpacing: Theme.gapSmall }
    }
}

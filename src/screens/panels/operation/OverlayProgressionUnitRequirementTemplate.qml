import QtQuick
import QtQuick.Layouts
import Vusk

// Its parent must begin at the canvas's left edge.
OverlayProgressionUnitRequirement {
    id: root

    property alias buttonTerm: shop.term
    property alias buttonIcon: shop.icon

    visible: false
    buttonShop: shop
    buildingDisplay: building
    unitDisplay: unit
    imagesFrame: [bubble.frame]

    Bubble {
        id: bubble
        tipX: root.x

        CaptionText { Layout.alignment: Qt.AlignCenter; term: "OperationPanel/YouNeed" }
        BuildingDisplay {
            id: building
            Layout.fillWidth: true
            implicitHeight: 310
            icon: buildingPicture
            buildingName: buildingTitle
            levelStars: stars

            Icon { id: buildingPicture; anchors.horizontalCenter: parent.horizontalCenter; size: 180 }
            TitleText { id: buildingTitle; y: 184; width: parent.width; size: Theme.textBody }
            LevelStarsTemplate { id: stars; y: 246; anchors.horizontalCenter: parent.horizontalCenter }
        }
        UnitDisplay {
            id: unit
            Layout.fillWidth: true
            implicitHeight: 250
            imageIcon: unitPicture
            imageFrame: bubble.frame
            textUnitName: unitTitle

            Icon { id: unitPicture; anchors.horizontalCenter: parent.horizontalCenter; width: 280; height: 180 }
            TitleText { id: unitTitle; y: 184; width: parent.width; size: Theme.textBody }
        }
        PrimaryButton { id: shop; icon: "cart"; term: "OperationPanel/ToShop" }
    }
}

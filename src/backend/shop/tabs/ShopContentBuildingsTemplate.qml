import QtQuick
import QtQuick.Layouts
import Vusk

ShopContentBuildings {
    id: root

    areaNavigation: navigation
    scrollRect: list
    layoutGroup: list.rows
    rowTemplate: ShopItemBuildingTemplate {}
    contentBuildNewArea: chooser
    buttonBuyNewArea: buy
    locaBuildNewArea: "Shop/NewArea"

    component Choice: NewAreaBuildingButton {
        id: choice

        property string type
        property color color

        Layout.fillWidth: true
        implicitHeight: 290
        buildingType: type
        button: tap
        imageBuilding: picture

        Slab {
            anchors.fill: parent
            color: Theme.pale(choice.color)
            lipColor: Theme.line
            pressed: tap.pressed

            Icon { id: picture; x: (parent.width - width) / 2; y: 14; size: 190 }
            TitleText { x: Theme.gapSmall; y: 206; width: parent.width - 2 * x; size: Theme.textBody; term: choice.type }
        }
        VuskButton { id: tap; objectName: "choose" + choice.type; anchors.fill: parent }
    }

    ManagerAreaNavigationTemplate { id: navigation; x: Theme.gap; y: 8; width: parent.width - 2 * x }

    ScrollList {
        id: list
        visible: !root.isBuildNewArea
        anchors { fill: parent; topMargin: navigation.height + 16 }
    }

    ShopContentBuildNewArea {
        id: chooser
        visible: false
        anchors { fill: list; margins: Theme.gap }
        textSelectedBuilding: selected

        Card {
            width: parent.width
            spacing: Theme.gap

            RowLayout {
                spacing: Theme.gap

                Icon { sprite: "world/area"; size: 170 }
                BodyText { term: "Shop/NewAreaText"; horizontalAlignment: Text.AlignLeft }
            }
            GridLayout {
                columns: 2
                columnSpacing: Theme.gap
                rowSpacing: Theme.gap

                Choice { type: "Firestation"; color: Theme.fire }
                Choice { type: "Hospital"; color: Theme.rescue }
                Choice { type: "Policestation"; color: Theme.police }
                Choice { type: "Workshop"; color: Theme.workshop }
            }
            TitleText { id: selected; size: Theme.textBody; term: "Shop/FirstBuilding" }
            PriceButton { id: buy; term: "Shop/ChoosePlace"; currency: "currencies/coins"; color: Theme.good }
        }
    }
}

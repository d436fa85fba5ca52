import QtQuick
import QtQuick.Layouts
import Vusk

MainViewHud {
    // Where the top bar with the combo meter and the weather ends.
    readonly property real topBarBottom: weather.y + weather.height

    anchors.fill: parent
    canvasGroupMainMoneyHeader: money
    canvasGroupComboMeter: combo
    canvasGroupWeather: weather
    textCommandsInstructions: instruction
    textCoordsAndZoom: coordinates
    rectStartLocation: pin
    loadingScreenPlaceBuilding: searching
    buttonPrioCall: phone
    buttonEMeralds: emeralds
    buttonCurrencies: coins
    buttonMapboxAttribution: attribution
    buttonCheats: cheats

    component Balance: VuskButton {
        property alias currency: counter.currency

        Layout.fillWidth: true
        implicitHeight: Theme.touch
        scale: pressed ? 0.96 : 1

        MoneyDisplayTemplate {
            id: counter
            anchors.centerIn: parent
            width: parent.width
            height: 96
            isAnimatedIncrease: true
        }
    }

    component SideButton: ViewButton {
        id: button

        property alias icon: face.icon

        width: Theme.touch
        height: Theme.touch + Theme.lip

        ButtonFace { id: face; button: button; color: Theme.paper; radius: width / 2; padding: 0; iconSize: 76 }
    }

    // Its tip is the chosen place.
    MapPin { id: pin; visible: false }

    ViewButton {
        id: avatar
        objectName: "profile"
        x: Theme.gap
        y: Theme.gap
        width: 184
        height: width + Theme.lip
        opens: ViewButton.Avatar

        Slab {
            anchors.fill: parent
            pressed: avatar.pressed

            Rectangle {
                anchors { fill: parent; margins: 10 }
                radius: Theme.radius - 10
                color: Theme.pale(Theme.accent)

                AvatarDisplayTemplate { anchors.fill: parent; hasVIPTimeLeftDisplay: true }
            }
        }
        WidgetNewAvatarOrPlayerTitleTemplate { anchors { right: parent.right; top: parent.top; margins: -12 } }
    }

    Item {
        id: combo
        anchors { left: money.left; right: weather.left; rightMargin: Theme.gapSmall; top: weather.top }
        height: weather.height

        MainComboMeterTemplate { anchors.fill: parent }
    }

    MainViewWeatherDisplayTemplate {
        id: weather
        anchors { right: money.right; top: money.bottom; topMargin: Theme.gapSmall / 2 }
    }

    Column {
        anchors { right: money.right; top: weather.bottom; topMargin: Theme.gap }
        spacing: Theme.gapSmall

        SideButton { objectName: "settings"; opens: ViewButton.Settings; icon: "settings" }
        SideButton { id: cheats; objectName: "cheats"; opens: ViewButton.CheatMenu; icon: "bug" }
    }

    ButtonPrioCallTemplate { id: phone; objectName: "phone"; x: avatar.x + 8; y: avatar.y + avatar.height + 2 * Theme.gap }

    // Lies on the map's credit, which runs up the left edge.
    VuskButton { id: attribution; objectName: "credit"; y: parent.height * 0.42 - height; width: 44; height: 340 }

    // It moves onto the map, and so keeps no anchors.
    SelectedAreaDisplayTemplate { x: (parent.width - width) / 2; y: 380 }

    InstructionLine { id: instruction; visible: false }

    Card {
        id: searching
        anchors.horizontalCenter: parent.horizontalCenter
        y: 320
        width: 560
        visible: false

        Spinner {}
        BodyText { term: "MainView/SearchingSite" }
    }

    GameText {
        id: coordinates
        anchors.horizontalCenter: parent.horizontalCenter
        y: 330
        visible: false
        size: Theme.textSmall
        outline: Theme.paper
    }

    // Last, since the tickets fold out over all the rest.
    RowLayout {
        id: money
        anchors { left: avatar.right; right: parent.right; top: parent.top; margins: Theme.gap; topMargin: Theme.gapSmall }
        spacing: Theme.gapSmall

        Balance { id: coins; objectName: "coins"; currency: "Coins"; implicitWidth: 360 }
        Balance { id: emeralds; currency: "EMeralds"; implicitWidth: 290 }
        AllTicketsDisplayTemplate {}
    }
}

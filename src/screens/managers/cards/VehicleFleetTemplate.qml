import QtQuick
import QtQuick.Layouts
import Vusk

VehicleFleet {
    id: root

    hasAnimator: true
    autoDismissOnButtonBack: false
    buttonBack: page.backButton
    transformContentCardsSmall: grid
    cardTemplate: FleetCardSmallTemplate {}
    carousel: wheel

    Page {
        id: page
        title: "Profile/Fleet"

        ScrollList { anchors.fill: parent; FleetGrid { id: grid } }
    }
    VehicleFleetCarousel {
        id: wheel
        anchors.fill: parent
        visible: false
        opacity: presence
        targetCardLeft: -90
        targetCardMain: 540
        targetCardRight: 1170
        fleetCardLeft: leftCard
        fleetCardMain: mainCard
        fleetCardRight: rightCard
        textUnlockedUnitsCount: count
        textOperatorName: owner

        Rectangle { anchors.fill: parent; color: Qt.alpha(Theme.ink, 0.96) }
        TitleText { id: owner; y: parent.height / 2 - 700; width: parent.width; color: Theme.paper }
        Item {
            anchors.fill: parent
            scale: 0.8 + 0.2 * Theme.overshoot(wheel.presence)

            FleetCardTemplate { id: leftCard }
            FleetCardTemplate { id: mainCard }
            FleetCardTemplate { id: rightCard }
        }
        ColumnLayout {
            y: parent.height / 2 + 590
            width: parent.width
            spacing: 0

            TitleText { id: count; color: Theme.gold }
            CaptionText { Layout.alignment: Qt.AlignCenter; color: Theme.line; term: "Manager/TypesUnlocked" }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Vusk

HotspotCommands {
    component Service: HotspotBuildingDisplay {
        id: service

        property string name
        property color color
        property alias sprite: picture.sprite

        implicitWidth: 234
        implicitHeight: 210
        buildingType: name
        onOffDisplay: badge

        OnOffDisplay {
            id: badge
            anchors.fill: parent
            goOn: plate

            Rectangle { id: plate; anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.pale(service.color) }
        }
        Icon { id: picture; y: 12; anchors.horizontalCenter: parent.horizontalCenter; size: 136 }
        TitleText { x: 10; y: 154; width: parent.width - 20; size: 30; term: service.name }
    }

    anchors.fill: parent
    visible: false
    topAnimationElements: [header]
    bottomAnimationElements: [sheet]
    fadeAnimationElements: [backdrop, header, sheet]
    scaleAnimationElements: [pin]
    gosStatusBarOffset: [header.statusBarOffset]
    imageRayBlock: blocker
    buttonBack: back
    buttonBackMap: backdrop
    rectButtonBackAnimation: back
    commandsPin: pin

    textDescription: header.title
    rewardDisplay: reward
    imageProgress: progress
    textProgress: count
    buildingDisplays: [fire, rescue, police, workshop]

    TapBlocker { id: blocker }
    SceneCommandsBackdrop { id: backdrop }
    CommandsPin {
        id: pin
        goLight: pinFace.light
        goDark: pinFace.dark
        textLight: pinFace.textLight
        textDark: pinFace.textDark
        buttonPin: pinFace.button

        PinFace { id: pinFace; color: Theme.premium; picture.sprite: "world/hotspot" }
    }

    SceneCommandsHeader {
        id: header
        color: Theme.premium
        picture.sprite: "world/hotspot"
        details.term: "HotspotPanel/Hotspot"

        RowLayout {
            GameText { Layout.fillWidth: true; term: "HotspotPanel/Solved" }
            GameText { id: count; size: Theme.textLarge; weight: Font.ExtraBold }
        }
        RowLayout {
            spacing: Theme.gap

            Bar { id: progress; implicitHeight: 48; color: Theme.premium }
            MoneyRewardDisplayTemplate { id: reward; Layout.fillWidth: false }
        }
    }
    Sheet {
        id: sheet

        BodyText { term: "HotspotPanel/Explanation" }
        RowLayout {
            Layout.alignment: Qt.AlignCenter
            Layout.fillWidth: false
            spacing: Theme.gapSmall

            Service { id: fire; name: "Firestation"; color: Theme.fire; sprite: "buildings/firestation" }
            Service { id: rescue; name: "Hospital"; color: Theme.rescue; sprite: "buildings/hospital" }
            Service { id: police; name: "Policestation"; color: Theme.police; sprite: "buildings/policestation" }
            Service { id: workshop; name: "Workshop"; color: Theme.workshop; sprite: "buildings/workshop" }
        }
    }
    BackButton { id: back; x: 18; anchors { bottom: sheet.top; bottomMargin: Theme.gap } }
    UISnapTarget { parent: back; target: "ClosePopup" }
}

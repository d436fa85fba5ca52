import QtQuick
import Vusk

AnimationCanvas {
    id: root

    component Message: FadingStaticTextMessage {
        id: message

        property color fill: Theme.ink
        // How far down the screen it stands, from 0 to 1.
        property real place: 0.36

        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * place
        width: 900
        height: face.implicitHeight + 2 * Theme.gap
        color: Theme.paper
        fadeDuration: 2.8

        Rectangle { anchors.fill: parent; radius: Theme.radius; color: message.fill }
        TextFace {
            id: face
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            source: message
            wraps: true
            font.pixelSize: Theme.textBody
            horizontalAlignment: Text.AlignHCenter
        }
    }

    anchors.fill: parent
    containerDynamicElements: elements
    containerTextMessages: messages
    rectInventoryBuilding: inventory

    Item { id: elements; anchors.fill: parent }
    Item { id: messages; anchors.fill: parent }
    Item { id: inventory; x: 130; y: root.height - 420 }

    fadingTextWithCurrency: FadingTextWithCurrency {
        id: amount
        z: 1
        canvasGroup: pill
        image: amountFace.picture
        color: isPrioBonus ? Theme.paper : Theme.ink

        Rectangle {
            id: pill
            x: Math.max(-amount.x, Math.min(root.width - amount.x - width, -width / 2))
            y: -140
            width: amountFace.implicitWidth + 2 * Theme.gap
            height: amountFace.implicitHeight + Theme.gap
            radius: height / 2
            color: amount.isPrioBonus ? Theme.premium : Theme.paper
            border { width: 5; color: Theme.gold }

            AmountFace { id: amountFace; source: amount; size: Theme.textTitle; anchors { leftMargin: Theme.gap; rightMargin: Theme.gapSmall } }
        }
    }

    flyingCurrency: FlyingCurrency {
        image: piece

        Icon { id: piece; anchors.centerIn: parent; size: 90 }
    }

    flyingInventoryUnit: FlyingInventoryUnit {
        id: flyingUnit
        image: unit

        Rectangle { anchors.centerIn: parent; width: 220; height: width; radius: width / 2; color: flyingUnit.color }
        Icon { id: unit; anchors.centerIn: parent; size: 180 }
    }

    flyingInventoryBuilding: FlyingInventoryBuilding {
        image: building

        Icon { id: building; anchors.centerIn: parent; size: 190 }
    }

    despawningSceneUnit: DespawningSceneUnit {
        bg: frame
        image: vehicle

        Icon { id: frame; anchors.centerIn: parent; size: 130 }
        Icon { id: vehicle; anchors.centerIn: parent; size: 100 }
    }

    giftBalloons: AnimatedUIElement {
        Icon {
            x: -width / 2
            sprite: "world/gift_balloons"
            size: 180

            NumberAnimation on y { from: -180; to: -1400; duration: 3000; easing.type: Easing.InQuad }
            NumberAnimation on opacity { from: 1; to: 0; duration: 3000; easing.type: Easing.InCubic }
        }
    }

    staticTextMessage: Message {}
    prioOpMissedMessage: Message { fill: Theme.danger; place: 0.26 }
    inventoryHintMessage: Message {
        fill: Theme.accent
        place: 0.6
        fadeDuration: 0.6
        autoFadeMode: FadingStaticTextMessage.PointerDownInMainView
    }
}

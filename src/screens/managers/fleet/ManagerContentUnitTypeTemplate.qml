import QtQuick
import QtQuick.Layouts
import Vusk

ManagerContentUnitType {
    id: root

    hasAnimator: true
    autoDismissOnButtonBack: false
    buttonBack: back
    textUnitName: name
    shopItemUnit: offer
    transformContentUnits: grid
    tileTemplate: FleetManagerUnitDetailTemplate {}
    goNoUnitInArea: notice
    unitDetailsContainer: details
    unitCommands: panel
    buttonJumpToUnit: jump
    selectedUnitStateDisplay: activity
    selectedUnitStateBubble: speech

    Item {
        x: width * (1 - Theme.settle(root.presence))
        width: root.width
        height: root.height

        TapBlocker {}
        Rectangle { anchors.fill: parent; color: Theme.backdrop }
        RowLayout {
            id: heading
            x: Theme.gap
            y: Theme.gapSmall
            width: parent.width - 2 * x
            spacing: Theme.gap

            BackButton { id: back; objectName: "unitTypeBack"; color: Theme.accent }
            TitleText { id: name; horizontalAlignment: Text.AlignLeft }
        }
        ScrollList {
            visible: !notice.visible
            anchors { fill: parent; topMargin: heading.y + heading.height }

            ShopItemUnitTemplate { id: offer }
            FleetGrid { id: grid }
            // Lets the last row scroll out from under the unit's panel.
            Item { visible: details.visible; implicitHeight: panel.sheet.height }
        }
        EmptyNotice { id: notice; visible: false; sprite: "rewards/lock"; term: "Manager/NoUnitInArea" }
        ManagerContentUnitDetails {
            id: details
            y: (panel.sheet.height + 100) * (1 - Theme.settle(presence))
            width: parent.width
            height: parent.height
            hasAnimator: true
            visible: false

            UnitCommandsTemplate { id: panel; anchors.fill: parent; closable: false; isAnimatedFadeIn: false; isAnimatedFadeOut: false }
            FleetUnitStateBubble {
                id: speech
                x: activity.x + activity.width + 10
                y: activity.y + 6
                textBubble: words
                textStateIdle: "Manager/StateIdle"
                textStatePatrol: "Manager/StatePatrol"
                textStateMoveToOp: "Manager/StateMoveToOp"
                textStateWorkAtOp: "Manager/StateWorkAtOp"
                textStateMoveFromOp: "Manager/StateMoveFromOp"

                Chip { id: words; visible: false; fill: Theme.ink }
            }
            FleetUnitStateDisplayTemplate { id: activity; x: 156; y: panel.sheet.y - 36; size: 84 }
            RoundButton { id: jump; objectName: "jumpToUnit"; x: parent.width - width - Theme.gap; y: panel.sheet.y - 44; icon: "map-marker"; color: Theme.accent }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Vusk

// The card at the top of an overlay panel: a picture, a title and a line of details on `color`, and
// below them its children in a column.
Item {
    id: root

    property color color: Theme.accent
    readonly property alias picture: picture
    readonly property alias title: title
    readonly property alias details: details
    readonly property alias statusBarOffset: statusBarOffset
    default property alias content: body.data

    x: Theme.gap
    y: Theme.gap + (statusBarOffset.visible ? statusBarOffset.height : 0)
    width: parent.width - 2 * x
    height: band.height + body.implicitHeight + (body.implicitHeight > 0 ? 2 * Theme.gap : 0) + Theme.lip

    Item { id: statusBarOffset; height: 60 }
    TapBlocker {}
    TutorialKeepClear {}
    Slab { anchors.fill: parent; radius: Theme.radiusLarge - 12 }
    Slab {
        id: band
        width: root.width
        height: Math.max(200, heading.implicitHeight + 2 * Theme.gap) + lip
        radius: Theme.radiusLarge - 12
        lip: 8
        color: root.color

        Rectangle {
            id: medallion
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: 148
            height: width
            radius: width / 2
            color: Theme.paper

            Icon { id: picture; anchors.centerIn: parent; size: 108 }
        }
        SceneCommandsTitle {
            id: heading
            anchors { left: medallion.right; right: parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter }
            implicitHeight: title.height + details.height + 6

            GameText {
                id: title
                width: parent.width
                wraps: true
                size: Theme.textLarge
                weight: Font.ExtraBold
                color: Theme.inkOn(root.color)
            }
            CaptionText { id: details; y: title.height + 6; width: parent.width; color: title.color }
        }
    }
    ColumnLayout {
        id: body
        x: Theme.margin
        y: band.height + Theme.gap
        width: root.width - 2 * x
        spacing: Theme.gapSmall
    }
}

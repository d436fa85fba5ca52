import QtQuick
import QtQuick.Layouts
import Vusk

AchievementStarsDisplay {
    id: root

    property int size: 52

    implicitWidth: 5 * size
    implicitHeight: size

    Repeater {
        model: 5

        OnOffDisplay {
            required property int index

            x: index * root.size
            goOn: lit
            goOff: dark

            Icon { id: dark; name: "star"; size: root.size; color: Theme.line }
            Icon { id: lit; sprite: "rewards/star"; size: root.size; visible: false }
        }
    }
}

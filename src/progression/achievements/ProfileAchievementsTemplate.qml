import QtQuick
import QtQuick.Layouts
import Vusk

ProfileAchievements {
    content: list.rows
    rowTemplate: Component { ProfileAchievementDisplayTemplate {} }

    ScrollList { id: list; anchors.fill: parent; spacing: Theme.gapSmall }
}

import QtQuick
import QtQuick.Layouts
import Vusk

ManagerContentOperations {
    id: root

    areaNavigation: switcher
    scrollRect: list
    transformContentOps: list.rows
    entryTemplate: OperationsManagerOpTemplate {}

    AreaSwitcher { id: switcher }
    ScrollList { id: list; anchors { fill: parent; topMargin: switcher.height } spacing: Theme.gapSmall }
    EmptyNotice { visible: root.isEmpty; sprite: "world/phone"; term: "Manager/NoOperations" }
}

import QtQuick
import Vusk

ManagerView {
    nodeName: "Manager"
    tabMenu: tabs

    Page {
        title: "MainView/Manager"

        // Placeholder: it has none of its three pages yet. The areas are the last.
        TabMenu { id: tabs; anchors.fill: parent }
    }
}

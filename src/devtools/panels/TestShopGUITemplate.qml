import QtQuick
import QtQuick.Layouts
import Vusk

// Over the whole screen, white on black.
TestShopGUI {
    id: root

    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: "black" }

    ColumnLayout {
        anchors.centerIn: parent
        visible: root.isShopInitialized

        GameText { text: "Shops"; color: "white"; size: Theme.textLarge }
        GameText { text: root.currentStatus; color: "white" }
    }
    GameText {
        anchors.centerIn: parent
        visible: !root.isShopInitialized
        text: "Initializing shop..."
        color: "white"
    }
}

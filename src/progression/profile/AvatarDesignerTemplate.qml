import QtQuick
import QtQuick.Layouts
import Vusk

AvatarDesigner {
    component LayerTab: TabPill {
        property alias layerName: hint.layerName

        objectName: "tab" + layerName

        WidgetNewAvatarItemTemplate { id: hint; anchors.right: parent.right }
    }

    hasAnimator: true
    autoDismissOnButtonBack: false
    buttonBack: panel.backButton
    textTitle: panel.titleText
    tabMenu: menu
    scrollArea: pages
    tabTitles: ["Profile/Head", "Profile/Hair", "Profile/Headgear", "Profile/Outfit", "Profile/Background"]

    ProfilePanel {
        id: panel

        TabMenu {
            id: menu
            Layout.fillWidth: true
            Layout.fillHeight: true
            tabButtons: [headTab, hairTab, headgearTab, outfitTab, backgroundTab]
            tabPages: [heads, hair, headgear, outfits, backgrounds]

            TabBar {
                id: tabs
                x: Theme.gap
                width: parent.width - 2 * x

                LayerTab { id: headTab; layerName: "Head"; sprite: "avatar/tab_head" }
                LayerTab { id: hairTab; layerName: "Hair"; sprite: "avatar/tab_hair" }
                LayerTab { id: headgearTab; layerName: "Headgear"; sprite: "avatar/headgear_fire_chief_preview" }
                LayerTab { id: outfitTab; layerName: "Outfit"; sprite: "rewards/shirt" }
                LayerTab { id: backgroundTab; layerName: "Background"; sprite: "avatar/background_meadow" }
            }
            Item {
                id: pages
                anchors { fill: parent; topMargin: tabs.height }

                AvatarLayerContentTemplate { id: heads; layerName: "Head" }
                AvatarLayerContentTemplate { id: hair; layerName: "Hair" }
                AvatarLayerContentTemplate { id: headgear; layerName: "Headgear" }
                AvatarLayerContentTemplate { id: outfits; layerName: "Outfit" }
                AvatarLayerContentTemplate { id: backgrounds; layerName: "Background" }
            }
        }
    }
}

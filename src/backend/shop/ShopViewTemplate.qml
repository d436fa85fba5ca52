import QtQuick
import QtQuick.Layouts
import Vusk

ShopView {
    nodeName: "Shop"
    tabMenu: menu
    textTitle: page.titleText
    categoryTitles: ["Shop/Bundles", "Shop/Buildings", "Shop/Units", "Shop/Avatars", "Shop/Currencies"]
    scrollArea: pages
    contentBundles: bundles
    contentBuildings: buildings
    contentUnits: units
    contentAvatars: avatars
    contentCurrencies: currencies
    buttonEMeralds: emeralds
    buttonCurrencies: coins

    component Balance: VuskButton {
        property alias currency: display.currency

        Layout.fillWidth: true
        implicitHeight: Theme.touch

        MoneyDisplayTemplate { id: display; width: parent.width; anchors.verticalCenter: parent.verticalCenter }
    }

    component Tab: TabPill {
        property alias category: badge.shopItemCategory

        WidgetNewShopItemTemplate { id: badge; anchors { top: parent.top; right: parent.right } }
    }

    Page {
        id: page

        TabMenu {
            id: menu
            anchors.fill: parent
            startTab: 1
            tabPages: [bundles, buildings, units, avatars, currencies]
            tabButtons: [bundlesTab, buildingsTab, unitsTab, avatarsTab, currenciesTab]

            Item {
                id: pages
                anchors { fill: parent; topMargin: tabs.y + tabs.height + 8 }

                ShopContentBundles {
                    id: bundles
                    anchors.fill: parent
                    scrollRect: bundleShelf.list
                    layoutGroup: bundleShelf.grid
                    rowTemplate: ShopItemBundleTemplate {}
                    dailyRowTemplate: ShopItemDailyFreeBundleTemplate {}

                    StoreShelf { id: bundleShelf; isLoading: bundles.isLoading }
                }
                ShopContentBuildingsTemplate { id: buildings; anchors.fill: parent }
                ShopContentUnits {
                    id: units
                    anchors.fill: parent
                    areaNavigation: unitArea
                    scrollRect: unitList
                    layoutGroup: unitList.rows
                    rowTemplate: ShopItemUnitTemplate {}

                    ManagerAreaNavigationTemplate { id: unitArea; x: Theme.gap; y: 8; width: parent.width - 2 * x }
                    ScrollList { id: unitList; anchors { fill: parent; topMargin: unitArea.height + 16 } }
                }
                ShopContentAvatars {
                    id: avatars
                    anchors.fill: parent
                    scrollRect: avatarShelf.list
                    layoutGroup: avatarShelf.grid
                    rowTemplate: ShopItemAvatarTemplate {}

                    StoreShelf { id: avatarShelf; columns: 2; isLoading: avatars.isLoading }
                }
                ShopContentCurrencies {
                    id: currencies
                    anchors.fill: parent
                    scrollRect: currencyShelf.list
                    layoutGroup: currencyShelf.grid
                    rowTemplate: ShopItemVirtualCurrencyTemplate {}

                    StoreShelf { id: currencyShelf; columns: 3; isLoading: currencies.isLoading }
                }
            }

            TabBar {
                id: tabs
                x: Theme.gap
                y: balances.y + balances.height + 8
                width: parent.width - 2 * x
                height: 160

                Tab { id: bundlesTab; category: "Bundles"; term: "Shop/Bundles"; sprite: "shop/bundle" }
                Tab { id: buildingsTab; category: "Buildings"; term: "Shop/Buildings"; sprite: "buildings/firestation" }
                Tab { id: unitsTab; category: "Units"; term: "Shop/Units"; sprite: "world/siren" }
                Tab { id: avatarsTab; category: "Avatar"; term: "Shop/Avatars"; sprite: "rewards/shirt" }
                Tab { id: currenciesTab; category: "Currencies"; term: "Shop/Currencies"; sprite: "currencies/emeralds" }
            }

            RowLayout {
                id: balances
                x: Theme.gap
                y: 12
                width: parent.width - 2 * x
                spacing: Theme.gap

                Balance { id: coins; currency: "Coins" }
                Balance { id: emeralds; currency: "EMeralds" }
                AllTicketsDisplayTemplate {}
            }
        }
    }
}

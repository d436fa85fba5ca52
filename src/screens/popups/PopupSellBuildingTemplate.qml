import Vusk

PopupSellBuilding {
    buildingOrUnitIcon: card.gear
    moneyDisplay: card.revenue
    buttonSell: card.sell
    buttonCancel: card.cancel

    SellCard { id: card; title: "Gear/SellBuildingTitle"; question: "Gear/SellBuildingText" }
}

import Vusk

PopupSellUnit {
    buildingOrUnitIcon: card.gear
    moneyDisplay: card.revenue
    buttonSell: card.sell
    buttonCancel: card.cancel

    SellCard { id: card; title: "Gear/SellUnitTitle"; question: "Gear/SellUnitText" }
}

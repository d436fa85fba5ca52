import Vusk

ShopView { nodeName: "Shop"; Page { title: "MainView/Shop" } }

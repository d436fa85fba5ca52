import Vusk

MasteryView { nodeName: "Mastery"; Page { title: "MainView/Mastery" } }

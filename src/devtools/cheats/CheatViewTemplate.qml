import Vusk

CheatView { nodeName: "Cheat Menu"; Page { title: "MainView/Cheats" } }

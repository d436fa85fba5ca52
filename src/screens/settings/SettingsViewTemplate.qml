import Vusk

SettingsView { nodeName: "Settings"; Page { title: "MainView/Settings" } }

import Vusk

HighscoreView { nodeName: "Highscores"; Page { title: "MainView/League" } }

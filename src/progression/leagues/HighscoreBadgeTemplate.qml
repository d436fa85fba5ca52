import Vusk

HighscoreBadge {}

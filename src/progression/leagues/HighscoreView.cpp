#include "progression/leagues/HighscoreView.h"

#include "moc_HighscoreView.cpp"

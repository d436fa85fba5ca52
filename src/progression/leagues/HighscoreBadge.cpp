#include "progression/leagues/HighscoreBadge.h"

#include "moc_HighscoreBadge.cpp"

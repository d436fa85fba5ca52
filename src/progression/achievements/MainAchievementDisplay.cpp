#include "progression/achievements/MainAchievementDisplay.h"

#include "moc_MainAchievementDisplay.cpp"

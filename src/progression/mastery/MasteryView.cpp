#include "progression/mastery/MasteryView.h"

#include "moc_MasteryView.cpp"

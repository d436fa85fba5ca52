#include "tutorial/UISnapTarget.h"

#include "moc_UISnapTarget.cpp"

#include "progression/profile/AvatarDisplay.h"

#include "moc_AvatarDisplay.cpp"

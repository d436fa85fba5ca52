#include "progression/profile/AvatarView.h"

#include "moc_AvatarView.cpp"

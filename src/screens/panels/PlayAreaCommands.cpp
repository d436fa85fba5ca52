#include "screens/panels/PlayAreaCommands.h"

#include "moc_PlayAreaCommands.cpp"

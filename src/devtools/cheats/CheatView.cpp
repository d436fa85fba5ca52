#include "devtools/cheats/CheatView.h"

#include "moc_CheatView.cpp"

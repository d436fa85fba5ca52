#include "screens/settings/SettingsView.h"

#include "moc_SettingsView.cpp"

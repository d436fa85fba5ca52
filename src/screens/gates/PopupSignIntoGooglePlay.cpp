#include "screens/gates/PopupSignIntoGooglePlay.h"

namespace vusk {}  // namespace vusk

#include "moc_PopupSignIntoGooglePlay.cpp"

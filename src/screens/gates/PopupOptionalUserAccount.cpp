#include "screens/gates/PopupOptionalUserAccount.h"

namespace vusk {}  // namespace vusk

#include "moc_PopupOptionalUserAccount.cpp"

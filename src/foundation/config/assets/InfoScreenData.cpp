/*
 * Stores the popup names as indented JSON text, which later changes to the list leave as it is.
 */
#include "foundation/config/assets/InfoScreenData.h"

#include "platform/net/JsonMapping.h"

namespace vusk {

void InfoScreenData::GenerateJson() {
    constexpr int Indent = 2;
    infoScreenPopupNamesJson = DumpJson(ToJson(infoScreenPopupNames), Indent);
}

}  // namespace vusk

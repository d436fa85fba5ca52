/*
 * Translates the listed values on every enable and hands them to the target text, which must be
 * set. A missing key reads as an empty string.
 */
#include "foundation/util/VUSKLocaParamsString.h"

#include "platform/toolkit/Translation.h"

namespace vusk {

void VUSKLocaParamsString::OnEnable() {
    for (const QVariant& entry : keyValuePairs) {
        const QVariantMap pair = entry.toMap();
        paramsHighPrio->SetParameterValue(
            pair["paramName"].toString().toStdString(),
            Localization::Translate(pair["paramValueLocalized"].toString().toStdString()));
    }
}

}  // namespace vusk

#include "moc_VUSKLocaParamsString.cpp"

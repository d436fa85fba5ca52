#pragma once

#include <QVariantList>

#include "platform/toolkit/Widget.h"

namespace vusk {

class Translation;

/// Gives a text's parameters fixed, translated values each time it is shown:
///
///     VUSKLocaParamsString {
///         paramsHighPrio: hint
///         keyValuePairs: [{ paramName: "BUILDING", paramValueLocalized: "Hospital" }]
///     }
class VUSKLocaParamsString : public Widget {
    Q_OBJECT
    QML_ELEMENT

private:
    void OnEnable() override;

    TEMPLATE_OPTION(QVariantList, keyValuePairs);
    TEMPLATE_FIELD(Translation*, paramsHighPrio);
};

}  // namespace vusk

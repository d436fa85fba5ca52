#pragma once

#include <QColor>

#include "foundation/config/tables/TableEnums.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class VuskImage;

/// The symbol of a kind of operation, lit or greyed out.
class WidgetOperationIcon : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    OperationType OpType() const { return static_cast<OperationType>(opType); }
    bool IsEnabled() const { return isLit; }
    void SetIsEnabled(bool value);

private:
    TEMPLATE_FIELD(VuskImage*, imageIcon);
    /// The number of an `OperationType`.
    TEMPLATE_OPTION(int, opType);
    TEMPLATE_FIELD(QColor, colorEnabled);
    TEMPLATE_FIELD(QColor, colorDisabled);

    bool isLit = false;
};

}  // namespace vusk

#pragma once

#include "platform/base/Math.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

/// A bar that is filled from the left by an amount from 0 to 1.
class FillBar : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    double Amount() const { return amount; }
    void SetAmount(double value) { Publish(amount, std::isnan(value) ? 0 : Math::Clamp01(value)); }

private:
    TEMPLATE_STATE(double, amount);
};

}  // namespace vusk

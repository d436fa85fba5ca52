/*
 * Declares a widget that keeps no numbers itself: each call hands both to the bar and the text.
 */
#pragma once

#include "platform/toolkit/Widget.h"

namespace vusk {

class FillBar;
class VuskText;

/// A bar that reads "3/5".
class ProgressWithTextDisplay : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetProgress(int value, int target);

private:
    TEMPLATE_FIELD(FillBar*, imageFill);
    TEMPLATE_FIELD(VuskText*, textProgress);
};

}  // namespace vusk

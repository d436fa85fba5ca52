#pragma once

#include "platform/engine/Behaviour.h"

namespace vusk {

/// Placeholder: it has no cells and draws nothing yet.
class GridController : public Behaviour {
public:
    void SetAlpha(float /*value*/) {}
    void SetBorderAlpha(float /*value*/) {}
    void SetBorderStripesAlpha(float /*value*/) {}
};

}  // namespace vusk

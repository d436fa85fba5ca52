#pragma once

#include <QImage>
#include <string_view>

#include "tests/support/FrameStepper.h"

namespace vusk {
class Stage;
}

namespace vusk::test {

/// Drives an engine that has a stage as a player would: it looks at the window and touches it.
class ScreenDriver : public FrameStepper {
public:
    Stage& GetStage();

    /// What the window shows now.
    QImage Grab();
    /// The same, and kept as "build/screenshots/<name>.png".
    QImage Screenshot(std::string_view name);

protected:
    void AfterFrame() override;
};

}  // namespace vusk::test

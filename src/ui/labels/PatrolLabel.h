#pragma once

#include <memory>

#include "ui/labels/AbstractVuskLabel.h"

namespace vusk {

struct PlayerPatrol;

/// The flag of a patrol, in the colour of its service.
class PatrolLabel final : public AbstractVuskLabel {
public:
    explicit PatrolLabel(std::shared_ptr<PlayerPatrol> record);

    std::string_view TemplateName() const override { return "PatrolLabel"; }
    std::string_view Sprite() const;

    const std::shared_ptr<PlayerPatrol> playerPatrol;

private:
    float AlphaForZoom(float zoom) const override;
};

}  // namespace vusk

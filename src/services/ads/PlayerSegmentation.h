#pragma once

#include "platform/base/NamedEnum.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"

namespace vusk {

class GameController;

NAMED_ENUM(Segment, Beginner, Advanced, Premium);

/// Sorts the player by how much they pay and how many ads they watch.
class PlayerSegmentation : public Owner {
public:
    void Initialize();
    Segment Get() const;

private:
    Inject<GameController> gameController;

    int rewardedAdsCounter = 0;  // Since the last resume.
};

}  // namespace vusk

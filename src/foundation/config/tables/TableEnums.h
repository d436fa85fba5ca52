#pragma once

#include "platform/base/NamedEnum.h"

// The enumerations that the game's data is written in. Their numbers are stored in save games.

namespace vusk {

/// A unit's tier within its building type.
NAMED_ENUM(UnlockLevel, None = -1, A, B, C, D, E);

NAMED_ENUM(OperationType, Fire, Rescue, Care, Police, Technical);
NAMED_ENUM(MovementType, Land, Air, Water);
NAMED_ENUM(OperationCategory, Fire, Police, Rescue, Tech);
NAMED_ENUM(RewardType, Currency, AvatarItem);

NAMED_ENUM(MasteryCategory, Daily, Weekly);
NAMED_ENUM(MasteryTerm, Short, Mid);

NAMED_ENUM(LeagueChangeDirection, None, LevelUp, LevelDown);

}  // namespace vusk

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tutorial/SnapTargetId.h"
#include "tutorial/UserInteraction.h"

namespace vusk {

/// Where the guide's card stands: under the top bar, or low on the screen and clear of something.
NAMED_ENUM(TutorialTextStyle, Default, DefaultWithOffsetForMainCommands,
           DefaultWithOffsetForWatermark, DefaultWithOffsetForBuildingCommands, DefaultVeryBottom);

/// A movement that a hand on the screen demonstrates.
NAMED_ENUM(TutorialGesture, None, Drag, Zoom);

/// A task of any of the tutorials.
struct TutorialTask {
    template <NamedEnum Task>
    TutorialTask(Task task) : value(static_cast<int>(task)), name(EnumName(task)) {}

    /// The chapter times 100 plus the position in the chapter.
    int value;
    std::string name;
};

/// One step of a tutorial: what the player is to do, may do meanwhile, and is shown.
struct TutorialStep {
    /// Its text is the term "FTUE/" + the tutorial's name + the task's name.
    TutorialTask tutorialTask;
    std::vector<UserInteraction> unlockedInteractions = {};
    /// The arrow points at the first of these that is on the screen.
    std::vector<SnapTargetId> pointsAt = {};
    /// For a step that presumes an open panel: the earlier step of its chapter that opens it.
    std::optional<TutorialTask> fallbackOnResume = {};
    TutorialTextStyle tutorialTextStyle = TutorialTextStyle::Default;
    bool allowMapControl = true;
    /// A tap anywhere completes it.
    bool isTextContinue = false;
    /// It is about a popup, so its card and arrow lie over the popups.
    bool isAbovePopups = false;
    TutorialGesture gesture = TutorialGesture::None;
    /// The first part of the balancing keys of a bonus that it hands out.
    std::string currencyBonusId = {};

    bool HasCurrencyBonus() const;
    bool ContainsInteraction(UserInteraction interaction) const;
    /// Taps on units fall through to the operation or station under them.
    bool IsClickThroughUnit() const;
    void DebugEnableMapControl() { allowMapControl = true; }
};

}  // namespace vusk

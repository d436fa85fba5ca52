/*
 * Plays the main tutorial as a finger would, and fails the running test when the guide stops
 * leading on. Start launches the game and answers questions until the guide shows. FinishTutorial
 * then takes one step after another: it lets the screen settle, takes a picture, and calls Act
 * until the active step changes. The tutorial controller belongs to the launched game, so a
 * pointer to it must be fetched again after a restart.
 */
#include "tests/play/NewPlayer.h"

#include <gtest/gtest.h>

#include <QQuickItem>

#include "core/hub/GameController.h"
#include "platform/device/SimulatedSheet.h"
#include "platform/toolkit/Items.h"
#include "platform/toolkit/Localization.h"
#include "platform/toolkit/Stage.h"
#include "state/SaveGame.h"
#include "tests/support/GuideLayout.h"
#include "tutorial/Tutorial3Controller.h"
#include "tutorial/overlay/TutorialPointers.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/VuskPopup.h"

namespace vusk::test {
namespace {

/// What a player tries before giving up on a step.
constexpr int TriesPerStep = 12;
/// How long a step may keep the player waiting.
constexpr double SecondsPerStep = 180;
constexpr double SecondsToSettle = 1;
/// A look at the screen between two tries.
constexpr double SecondsToLook = 1.5;

/// The buttons that a new player finds on the questions before the guide, the device's own
/// questions among them, and on the location question of its third step.
std::array<std::string, 4> Answers() {
    // Translated on each call, since the language can differ from one launch to the next.
    // FindAnswer tries them in this order.
    return {Localization::Translate("Gates/AcceptAndPlay"),
            Localization::Translate("Common/Continue"),
            Localization::Translate("Gates/UseLocation"),
            SimulatedSheet::Translate("Device/TrackingAllow")};
}

}  // namespace

// Set before the game is launched, so that Start finds a game with its tutorials on.
NewPlayer::NewPlayer(TestGame& game, std::string prefix) : prefix(std::move(prefix)), game(game) {
    game.hasTutorials = true;
}

Tutorial3Controller& NewPlayer::Tutorial() {
    Tutorial3Controller* tutorial = Tutorial3Controller::Instance();
    if (!tutorial) throw std::logic_error("The main tutorial is not loaded");
    return *tutorial;
}

int NewPlayer::StepIndex() {
    const Tutorial3Controller* tutorial = Tutorial3Controller::Instance();
    if (!tutorial || !tutorial->IsTutorialRunning() || !tutorial->GetActiveStep()) return -1;
    // The active step is a pointer into the storage of Steps(), so the difference of the two
    // pointers is its index.
    return static_cast<int>(tutorial->GetActiveStep() - tutorial->Steps().data());
}

void NewPlayer::Start() {
    game.Launch();
    const auto isGuiding = [this] { return StepIndex() >= 0 && IsTutorialShown(); };
    const auto hasQuestion = [this] {
        return game.Get<PopupHelper>().IsAnyPopupVisible() || FindAnswer();
    };
    // Each round answers at most one question and waits up to 60 s for the next. The loop ends
    // early only when the guide is up and no answer is left to tap.
    for (int round = 0; round < TriesPerStep; ++round) {
        if (!game.RunUntil([&] { return isGuiding() || hasQuestion(); }, 60)) break;
        game.Run(SecondsToLook);
        if (!AnswerPopup() && isGuiding()) break;
    }
    ASSERT_TRUE(isGuiding() && !FindAnswer())
        << "The guide does not come. The screen shows: "
        << fmt::format("{}", fmt::join(game.VisibleTexts(), " | "));
}

bool NewPlayer::IsTutorialShown() {
    return game.FindItem("tutorialCard") || game.FindItem("tutorialPointer") ||
           game.FindItem("tutorialContinue");
}

// After beforeStep answers true, the loop starts over and asks it again for the step that the
// restarted guide shows. It must therefore answer false sooner or later, or the tutorial makes no
// progress.
void NewPlayer::FinishTutorial(const std::function<bool(int stepIndex)>& beforeStep) {
    Tutorial3Controller* tutorial = &Tutorial();
    int shown = -1;
    while (!tutorial->IsFinished()) {
        const int index = StepIndex();
        ASSERT_GE(index, 0) << "The tutorial stopped unfinished, after " << shown;
        if (beforeStep && beforeStep(index)) {
            Start();
            // A failed assertion in Start returns only from Start, so it has to be looked for
            // here.
            if (testing::Test::HasFatalFailure()) return;
            tutorial = &Tutorial();
            continue;
        }
        // A copy, because the name and gesture are still needed after the tutorial has moved on.
        const TutorialStep step = *tutorial->GetActiveStep();
        // Long enough for the arrow to fade in; a step that goes on by itself is taken as well.
        game.Run(SecondsToSettle);
        if (index != shown) {
            const std::string name =
                fmt::format("{}-{:02}-{}", prefix, index, step.tutorialTask.name);
            game.Screenshot(name);
            ExpectGuideLeavesItsTargetClear(game, name);
        }
        shown = index;
        // The step went on by itself while the screen settled, so there is nothing left to do for
        // it.
        if (StepIndex() != index) continue;

        bool isDone = false;
        bool isPopupLookedAt = false;
        // Measured in game time. Twelve idle tries of 15 s each add up to these 180 s; a try that
        // acted waits only 3 s and does not end the loop by this limit.
        const double end = game.clock.Monotonic().TotalSeconds() + SecondsPerStep;
        for (int attempt = 0; attempt < TriesPerStep && !isDone; ++attempt) {
            const bool acted = Act(step);
            isDone = game.RunUntil([&] { return StepIndex() != index || tutorial->IsFinished(); },
                                   acted ? SecondsToLook * 2 : SecondsToLook * 10);
            // A popup that the step opened, such as an operation's reward, is pointed into too.
            if (!isDone && !isPopupLookedAt && game.Get<PopupHelper>().IsAnyPopupVisible()) {
                isPopupLookedAt = true;
                game.Run(SecondsToSettle);
                const std::string name =
                    fmt::format("{}-{:02}-{}-popup", prefix, index, step.tutorialTask.name);
                game.Screenshot(name);
                ExpectGuideLeavesItsTargetClear(game, name);
            }
            if (!acted && game.clock.Monotonic().TotalSeconds() > end) break;
        }
        if (!isDone) game.Screenshot(fmt::format("{}-{:02}-stuck", prefix, index));
        ASSERT_TRUE(isDone) << "Step " << index << " (" << step.tutorialTask.name
                            << ") does not go on after: "
                            << fmt::format("{}", fmt::join(actions, ", ")) << ". The screen shows: "
                            << fmt::format("{}", fmt::join(game.VisibleTexts(), " | "));
    }
}

// The order matters: a text to tap on comes first, then the gesture that the step asks for, then
// the arrow, and a popup's answer last. Each success is added to the actions that a failure
// prints; false makes the caller wait longer before it tries again.
bool NewPlayer::Act(const TutorialStep& step) {
    const QSizeF size = game.GetStage().Canvas().size();
    const QPointF middle(size.width() / 2, size.height() / 2);
    if (QQuickItem* next = game.FindItem("tutorialContinue"); next && game.CanTap(*next)) {
        actions.push_back(step.tutorialTask.name + ": tap on");
        game.Tap(next);
        return true;
    }
    if (step.gesture == TutorialGesture::Drag) {
        actions.push_back(step.tutorialTask.name + ": drag");
        game.Drag(middle + QPointF(-80, 120), middle + QPointF(60, -60), 0.6);
        return true;
    }
    if (step.gesture == TutorialGesture::Zoom) {
        actions.push_back(step.tutorialTask.name + ": wheel");
        game.Wheel(middle, 2);
        return true;
    }
    if (TapPointer()) {
        actions.push_back(step.tutorialTask.name + ": tap the arrow");
        return true;
    }
    if (game.Get<PopupHelper>().IsAnyPopupVisible() && AnswerPopup()) {
        actions.push_back(step.tutorialTask.name + ": answer");
        return true;
    }
    return false;
}

bool NewPlayer::TapPointer() {
    QQuickItem* pointer = game.FindItem("tutorialPointer");
    if (!pointer) return false;
    // The arrow fades in once the screen that it points at has settled.
    const auto arrow = FindAllBelow<AnimatedTutorialArrow>(*pointer);
    // False while the arrow is missing, hidden or still fading, so that Act goes on to the popup
    // or the caller waits.
    if (arrow.empty() || !IsDrawn(*arrow.front()) || arrow.front()->opacity() < 1) return false;
    game.Tap(CanvasCentreOf(*pointer));
    return true;
}

QQuickItem* NewPlayer::FindAnswer() {
    for (const std::string& text : Answers()) {
        QQuickItem* button = game.FindText(text);
        if (button && game.CanTap(*button)) return button;
    }
    return nullptr;
}

// Answers whether something was tapped; Start relies on that to look again before it takes the
// guide as reached.
bool NewPlayer::AnswerPopup() {
    QQuickItem* button = FindAnswer();
    if (button) game.Tap(button);
    return button;
}

}  // namespace vusk::test

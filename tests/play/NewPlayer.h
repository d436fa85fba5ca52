#pragma once

#include <functional>
#include <string>

class QQuickItem;

#include "tests/support/TestGame.h"

namespace vusk {
class Tutorial3Controller;
struct TutorialStep;
}  // namespace vusk

namespace vusk::test {

/// Someone who has never played: it answers the first questions and then does only what the guide
/// on the screen shows, with a finger. It taps where the arrow points, tries the gesture that the
/// hand shows, taps on to the next text, and otherwise waits.
class NewPlayer {
public:
    /// Pictures are kept as "build/screenshots/<prefix>-NN-<task>.png".
    NewPlayer(TestGame& game, std::string prefix);

    /// Launches the game on a new profile, or on the one that it has, and answers the questions
    /// that come before the guide.
    void Start();
    /// Fails the test when a step does not go on although the player did what the screen showed.
    /// Before each step, `beforeStep` may close the game or look at it; it answers whether the
    /// game was restarted.
    void FinishTutorial(const std::function<bool(int stepIndex)>& beforeStep = {});

    Tutorial3Controller& Tutorial();
    /// The position of the active step, or -1 while none is active.
    int StepIndex();
    /// What it tried at each step.
    const std::vector<std::string>& Actions() const { return actions; }

    std::string prefix;

private:
    /// Does what the screen asks once. False when it shows nothing to do.
    bool Act(const TutorialStep& step);
    bool AnswerPopup();
    QQuickItem* FindAnswer();
    bool TapPointer();
    bool IsTutorialShown();

    TestGame& game;
    std::vector<std::string> actions;
};

}  // namespace vusk::test

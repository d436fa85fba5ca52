#pragma once

#include <vector>

#include "tutorial/TutorialStep.h"

/// The scripts of the five tutorials. Their texts are in "content/terms/FTUE.csv".
namespace vusk::TutorialSteps {

std::vector<TutorialStep> Main();
std::vector<TutorialStep> Hotspot();
std::vector<TutorialStep> Mastery();
std::vector<TutorialStep> Avatar();
std::vector<TutorialStep> Areas();

}  // namespace vusk::TutorialSteps

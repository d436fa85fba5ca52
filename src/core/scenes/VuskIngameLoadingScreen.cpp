/*
 * Shows whichever of two layouts matches the view state and hides the other.
 */
#include "core/scenes/VuskIngameLoadingScreen.h"

namespace vusk {

void VuskIngameLoadingScreen::SetViewState(LoadingViewState value) {
    Publish(viewState, value);
    // Before Awake the state is only stored; Awake then applies it.
    if (IsAwake()) UpdateLayouts();
}

void VuskIngameLoadingScreen::UpdateLayouts() {
    goGeneral->setVisible(viewState == General);
    goHighscores->setVisible(viewState == Highscores);
}

}  // namespace vusk

#include "moc_VuskIngameLoadingScreen.cpp"

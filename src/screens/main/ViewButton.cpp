/*
 * Makes a button the entrance to one view: the value of `opens` picks a row that holds the node to
 * go to, the interaction a tutorial can lock, and perhaps a snap target. `Awake` attaches the
 * target, and a click asks for the lock before it navigates.
 */
#include "screens/main/ViewButton.h"

#include "platform/toolkit/NavigationGraph.h"
#include "screens/main/ViewNodes.h"
#include "tutorial/SnapTargetId.h"
#include "tutorial/TutorialInteractionController.h"
#include "tutorial/UISnapTarget.h"

namespace vusk {
namespace {

// Rows are found by position alone: `Manager` is 4 and so takes the fifth row.
struct Destination {
    std::string_view node;
    UserInteraction interaction;
    // A row that leaves this out, such as that of the settings, gets no target in `Awake`.
    SnapTargetId snapTarget = SnapTargetId::Unassigned;
};

/// In the order of `ViewButton::Target`.
constexpr Destination Destinations[] = {
    {ViewNodes::Shop, UserInteraction::OpenShop, SnapTargetId::OpenShopButton},
    {ViewNodes::Settings, UserInteraction::OpenSettings},
    {ViewNodes::Avatar, UserInteraction::OpenProfile, SnapTargetId::OpenProfileButton},
    {ViewNodes::Mastery, UserInteraction::OpenMastery},
    {ViewNodes::Manager, UserInteraction::OpenManager, SnapTargetId::OpenManagersCommand},
    {ViewNodes::Highscores, UserInteraction::OpenHighscores, SnapTargetId::OpenHighscoresButton},
    {ViewNodes::CheatMenu, UserInteraction::OpenSettings},
};

}  // namespace

void ViewButton::Awake() {
    if (const SnapTargetId id = Destinations[opens].snapTarget; id != SnapTargetId::Unassigned)
        UISnapTarget::AddTo(*this, id);
}

bool ViewButton::IsLocked() const {
    // The cheat menu shares `OpenSettings` with the settings, so a lock on that interaction holds
    // both buttons.
    return tutorialGate->IsLocked(Destinations[opens].interaction);
}

void ViewButton::OnClick() {
    // Asked before the base class's handler, so a locked click runs neither that nor the
    // navigation.
    if (IsLocked()) return;
    VuskButton::OnClick();
    navigationGraph->GoTo(Destinations[opens].node);
}

}  // namespace vusk

#include "moc_ViewButton.cpp"

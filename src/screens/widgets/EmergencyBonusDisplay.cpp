/*
 * Draws the bonus bar from fixed segments and a moving marker. Start numbers the segments in list
 * order, and each number picks the tier that gives a segment its text and width. FixedUpdate then
 * sets the fill, marker and visible percentages from the operation's progress, and does nothing
 * without an operation or a valid play session.
 */
#include "screens/widgets/EmergencyBonusDisplay.h"

#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "platform/base/Math.h"
#include "screens/widgets/EmergencyBonusTimer.h"
#include "ui/kit/FillBar.h"
#include "ui/kit/VuskText.h"
#include "world/bonuses/EmergencyBonusController.h"

namespace vusk {

void EmergencyBonusSegment::SetIndex(int value) {
    index = value;
    textBonus->setVisible(hasPercentageDisplay);
    const EmergencyBonusTiersData* tier = gameConfig->FindBonusTier(index);
    if (!tier) return;
    textBonus->SetText(fmt::format("{}%", ToBonusPercent(tier->rewardmodifier)));
    // A tier that takes 30 of 120 seconds gets 25.
    Publish(flexibleWidth, tier->time / emergencyBonusController->TimeAllSegments() * 100);
}

void EmergencyBonusSegment::SetHasPercentageDisplay(bool value) {
    hasPercentageDisplay = value;
    textBonus->setVisible(value);
}

void EmergencyBonusDisplay::Start() {
    for (int index = 0; EmergencyBonusSegment * segment : bonusSegments) segment->SetIndex(index++);
}

void EmergencyBonusDisplay::FixedUpdate() {
    if (!playerOperation || !gameController->IsPlaySessionValid()) return;
    const PlayerOperation& op = *playerOperation;
    const double left = 1 - emergencyBonusController->GetRewardProgress(op);
    imageProgress->SetAmount(left);
    // A progress of 0.25 leaves 0.75, so the marker stands three quarters of the way from the left
    // anchor to the right one.
    rectMarker->setX(Math::Lerp(rectMarkerAnchorLeft->x(), rectMarkerAnchorRight->x(), left));
    rectMarker->setVisible(left > 0);
    textMarkerBonus->SetText(
        fmt::format("+{}%", ToBonusPercent(emergencyBonusController->GetRewardModifier(op))));

    // Tiers are used up from the highest index down, so lower ones are still to come. With no
    // tier, all percentages are hidden.
    const EmergencyBonusTiersData* tier = emergencyBonusController->GetRewardSegment(op);
    for (EmergencyBonusSegment* segment : bonusSegments)
        segment->SetHasPercentageDisplay(tier && segment->Index() < tier->index);
}

}  // namespace vusk

#include "moc_EmergencyBonusDisplay.cpp"

/*
 * Turns the call's despawn progress into the ring's fill: at a progress of 0.25 the ring is 0.75
 * full.
 */
#include "screens/widgets/ButtonPrioCall.h"

#include "platform/toolkit/PaintedShapes.h"
#include "world/bonuses/PrioCallController.h"

namespace vusk {

void ButtonPrioCall::Update() {
    progressButtonPrioCall->SetAmount(1 - prioCallController->CallDespawnProgress());
}

}  // namespace vusk

#include "moc_ButtonPrioCall.cpp"

/*
 * Fills the popup about the combo, switching between one display for level zero and one for higher
 * levels.
 */
#include "progression/mastery/PopupChallengeReset.h"

#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskText.h"
#include "world/bonuses/ComboController.h"

namespace vusk {

void PopupChallengeReset::Awake() {
    buttonClose->AddOnClickListener(this, [this] { Hide(); });
    textResetTime->SetParameterValue("COMBO_RESET_TIME",
                                     std::to_string(comboController->ComboExpirationDays()));
    // Gives both displays a defined state at first; a level set before this point would be
    // overwritten.
    SetComboLevel(0);
}

void PopupChallengeReset::SetComboLevel(int value) {
    textComboLevel->SetText(std::to_string(value));
    goLevelZero->setVisible(value == 0);
    goLevelAboveZero->setVisible(value != 0);
}

}  // namespace vusk

#include "moc_PopupChallengeReset.cpp"

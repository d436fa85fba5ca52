/*
 * Answers questions about a step from its own data, comparing interactions literally: an unlocked
 * All does not make ContainsInteraction true for another value.
 */
#include "tutorial/TutorialStep.h"

#include <algorithm>

#include "platform/base/Text.h"

namespace vusk {

bool TutorialStep::HasCurrencyBonus() const {
    return !Text::IsBlank(currencyBonusId);
}

bool TutorialStep::ContainsInteraction(UserInteraction interaction) const {
    return std::ranges::count(unlockedInteractions, interaction) > 0;
}

bool TutorialStep::IsClickThroughUnit() const {
    return ContainsInteraction(UserInteraction::ClickMapOp) ||
           ContainsInteraction(UserInteraction::ClickMapFirestation);
}

}  // namespace vusk

/*
 * Puts the rewards into a random order and describes them as text.
 */
#include "progression/shell_game/ShellGameRewards.h"

#include "foundation/util/RandomExtensions.h"
#include "platform/base/Text.h"

namespace vusk {

void ShellGameRewards::Shuffle() {
    slotRewards = CommonExtensions::Shuffle(slotRewards);
}

// Three slots read like "Rewards(3): a:1,b:2,c:3", with the currency before the colon and the
// amount after it.
std::string ShellGameRewards::ToString() const {
    std::vector<std::string> texts;
    for (const CurrencyWithAmount& slot : slotRewards)
        texts.push_back(fmt::format("{}:{}", slot.currency, slot.amount));
    return fmt::format("Rewards({}): {}", slotRewards.size(), Text::Join(texts, ","));
}

}  // namespace vusk

/*
 * Hides every sparkle, then shows them one by one, with a random pause of 0.1 to 0.2 seconds after
 * each.
 */
#include "ui/animations/RewardSparklesRandomizer.h"

#include "platform/engine/Random.h"

namespace vusk {

void RewardSparklesRandomizer::OnEnable() {
    for (QQuickItem* sparkle : sparkles) sparkle->setVisible(false);
    StartRoutine(EnableSparkles());
}

Routine RewardSparklesRandomizer::EnableSparkles() {
    // Walks a copy, because the routine is suspended between steps.
    for (QQuickItem* sparkle : QList(sparkles)) {
        sparkle->setVisible(true);
        co_await Seconds{Random::Range(0.1, 0.2)};
    }
}

}  // namespace vusk

#include "moc_RewardSparklesRandomizer.cpp"

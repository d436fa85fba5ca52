/*
 * Computes bounce scales purely from elapsed time; the label pulse shares DoubleBeatScale with the
 * bonus.
 */
#include "ui/labels/ClickableVuskLabelBonus.h"

#include <cmath>

#include "platform/base/Math.h"
#include "platform/engine/Time.h"
#include "platform/engine/Tween.h"

namespace vusk {
namespace {

constexpr double MoveSeconds = 0.125;
constexpr int MovesPerRound = 4;
constexpr double BouncePeak = 1.125;
constexpr double BouncePause = 5;

}  // namespace

double DoubleBeatScale(double seconds, double peak, double pause) {
    // Counts moves within the current round. With a pause of 5, a round lasts 5.5 seconds; at
    // 0.3125 seconds this is 2.5, halfway through the second swelling.
    const double moves = std::fmod(seconds, MovesPerRound * MoveSeconds + pause) / MoveSeconds;
    if (moves >= MovesPerRound) return 1;
    const double share = EaseValue(Ease::OutQuad, moves - std::floor(moves));
    const bool isSwelling = static_cast<int>(moves) % 2 == 0;
    return Math::Lerp(1.0, peak, isSwelling ? share : 1 - share);
}

void ClickableVuskLabelBonus::Animate() {
    startTime = Time::Game();
}

float ClickableVuskLabelBonus::Scale() const {
    if (!startTime) return 0;
    const double seconds = Time::Game() - *startTime;
    // The first move grows from 0 to 1; subtracting it lets the beat begin at scale 1 without a
    // jump.
    return static_cast<float>(
        seconds < MoveSeconds ? EaseValue(Ease::OutQuad, seconds / MoveSeconds)
                              : DoubleBeatScale(seconds - MoveSeconds, BouncePeak, BouncePause));
}

}  // namespace vusk

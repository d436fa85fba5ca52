/*
 * Times a gift label's pop-in from its Start and names the gift for debugging.
 */
#include "ui/labels/GiftLabel.h"

#include <fmt/format.h>

#include "platform/base/Math.h"
#include "platform/engine/Time.h"
#include "platform/engine/Tween.h"
#include "state/records/PlayerGift.h"

namespace vusk {
namespace {

constexpr double PopInSeconds = 0.25;
constexpr double SmallestScale = 0.001;

}  // namespace

GiftLabel::GiftLabel(std::shared_ptr<PlayerGift> record) : playerGift(std::move(record)) {}

void GiftLabel::Start() {
    startTime = Time::Game();
}

std::string GiftLabel::DebugText() const {
    return fmt::format("{}: {}", playerGift->id, playerGift->name.value_or(""));
}

float GiftLabel::PopInScale() const {
    // Before Start the progress is 0, which gives the smallest scale. After 0.125 seconds it is
    // 0.5, eased to 0.75, so the scale is about 0.75; the clamp then holds it at 1.
    const double progress = startTime ? (Time::Game() - *startTime) / PopInSeconds : 0;
    const double share = EaseValue(Ease::OutQuad, Math::Clamp01(progress));
    return static_cast<float>(Math::Lerp(SmallestScale, 1.0, share));
}

}  // namespace vusk

/*
 * Moves a full-screen cover by stepping one number, the image's range, once a frame from a start
 * value to an end value. FadeIn and FadeOut run the same routine in opposite directions.
 */
#include "core/scenes/FadeCanvas.h"

#include "foundation/util/CommonExtensions.h"
#include "platform/engine/Time.h"
#include "platform/toolkit/Colors.h"

namespace vusk {

void FadeImage::SetRange(float value) {
    Publish(range, value);
    // At 0 the image is deactivated, so a finished FadeOut leaves no cover behind.
    SetActive(range > 0);
}

void FadeImage::SetColor(Color value) {
    Publish(color, ToQt(value));
}

void FadeCanvas::FadeIn(float duration, std::function<void()> onFinished) {
    StartRoutine(FadeCoroutine(0, 1, duration, std::move(onFinished)));
}

void FadeCanvas::FadeOut(float duration, std::function<void()> onFinished) {
    StartRoutine(FadeCoroutine(1, 0, duration, std::move(onFinished)));
}

Routine FadeCanvas::FadeCoroutine(float from, float to, float duration,
                                  std::function<void()> onFinished) {
    if (!Math::Approximately(duration, 0)) {
        fadeImage->SetRange(from);
        // The frames around the start of a fade tend to be long ones, which would swallow it.
        co_await Frames{2};
        const double start = Time::Real();
        while (Time::Real() < start + duration) {
            // Fading out over 0.5 s, at 0.125 s: progress is 0.25, so the range is Lerp(1, 0,
            // 0.25) = 0.75.
            const auto progress = static_cast<float>((Time::Real() - start) / duration);
            fadeImage->SetRange(Math::Lerp(from, to, progress));
            co_await Frames{1};
        }
    }
    // The loop ends without a step at exactly 1, so the end value is set here. Without a duration
    // this is the only change of the range.
    fadeImage->SetRange(to);
    CommonExtensions::InvokeSafe(onFinished);
}

}  // namespace vusk

#include "moc_FadeCanvas.cpp"

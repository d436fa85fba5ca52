#pragma once

#include <QColor>
#include <functional>

#include "platform/base/Color.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

/// The cover of a fade. Its template cuts a hole into it that closes as `range` runs from 0, where
/// the screen is clear, to 1.
class FadeImage : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    float Range() const { return range; }
    void SetRange(float value);
    void SetColor(Color value);

private:
    void Awake() override { SetRange(range); }

    TEMPLATE_STATE(float, range);
    TEMPLATE_STATE(QColor, color, Qt::black);
};

/// Covers and uncovers the whole screen, on real time.
class FadeCanvas : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Covers the screen.
    void FadeIn(float duration, std::function<void()> onFinished = {});
    /// Uncovers the screen.
    void FadeOut(float duration, std::function<void()> onFinished = {});
    /// Without a duration it ends in its first step.
    Routine FadeCoroutine(float from, float to, float duration,
                          std::function<void()> onFinished = {});

    void SetColor(Color value) { fadeImage->SetColor(value); }

private:
    TEMPLATE_FIELD(FadeImage*, fadeImage);
};

}  // namespace vusk

/*
 * Runs the fading of short texts, which destroy themselves at the end. Amounts start to drift and
 * fade at once, whereas a static message stays in place and fades from its start, at a touch on
 * the map or when Fade is called, depending on its mode.
 */
#include "ui/animations/FadingTexts.h"

#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "foundation/util/ItemExtensions.h"
#include "platform/engine/AnimationCurve.h"
#include "screens/main/MainView.h"
#include "ui/kit/TouchHelper.h"
#include "ui/kit/VuskImage.h"

namespace vusk {
namespace {

/// Readable for most of its time.
float AlphaAt(float progress) {
    // With a duration of 2 s the fall from 1 to 0 takes the last 0.6 s.
    return AnimationCurve{{0.7, 1}, {1, 0}}.Evaluate(progress);
}

/// Far enough that the next currency's amount, 0.75 s later at the same place, stands clear below.
float RiseAt(float progress) {
    constexpr double Rise = 230;
    return AnimationCurve{{0, 0, 0, 2 * Rise}, {1, Rise}}.Evaluate(progress);
}

}  // namespace

void FadingTextDisplay::Start() {
    // The start height is kept because the rise is a total, not a step for each frame.
    const auto drift = [this, startY = canvasGroup->y()](float progress) {
        canvasGroup->setOpacity(AlphaAt(progress));
        canvasGroup->setY(startY - RiseAt(progress));
    };
    VuskExtensions::LerpFromToGameTime(*this, 0, 1, static_cast<float>(fadeDuration), 0, drift,
                                       [this] { Destroy(); });
}

void FadingTextWithCurrency::SetCurrency(CurrencyType currency) {
    image->SetSprite(gameConfig->currencySprites.FindSprite(currency));
}

void FadingStaticTextMessage::Start() {
    if (autoFadeMode == AutoFadeMode::Start) Fade();
}

void FadingStaticTextMessage::Update() {
    if (autoFadeMode != AutoFadeMode::PointerDownInMainView || !TouchHelper::IsTouching()) return;
    // A touch inside a submenu, or before there is a main view, leaves the message standing.
    const MainView* mainView = gameController->GetMainView();
    if (mainView && !mainView->IsInSubmenu()) Fade();
}

void FadingStaticTextMessage::Fade() {
    // Update may call this on each touched frame; only the first call may start the fade.
    if (std::exchange(isFadeStarted, true)) return;
    VuskExtensions::LerpFromToGameTime(
        *this, 0, 1, static_cast<float>(fadeDuration), 0,
        [this](float progress) { setOpacity(AlphaAt(progress)); }, [this] { Destroy(); });
}

}  // namespace vusk

#include "moc_FadingTexts.cpp"

#pragma once

#include "platform/engine/Inject.h"
#include "state/economy/CurrencyType.h"
#include "ui/kit/VuskText.h"

namespace vusk {

class GameConfig;
class GameController;
class VuskImage;

/// A text that drifts upwards, fades and is gone.
class FadingTextDisplay : public VuskText {
    Q_OBJECT
    QML_ELEMENT

private:
    void Start() override;

    TEMPLATE_FIELD(QQuickItem*, canvasGroup);
    TEMPLATE_OPTION(double, fadeDuration, 2);
};

/// The amount that floats up from a reward.
class FadingTextWithCurrency : public FadingTextDisplay {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetCurrency(CurrencyType currency);
    void SetIsPrioBonus(bool value) { Publish(isPrioBonus, value); }

private:
    Inject<GameConfig> gameConfig;
    TEMPLATE_FIELD(VuskImage*, image);
    TEMPLATE_STATE(bool, isPrioBonus);
};

/// A short message, such as why something was refused, that removes itself.
class FadingStaticTextMessage : public VuskText {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class AutoFadeMode {
        Start,
        /// At the first touch while the map is showing.
        PointerDownInMainView,
    };
    Q_ENUM(AutoFadeMode)

    void SetFadeDuration(double seconds) { fadeDuration = seconds; }
    void SetAutoFadeMode(AutoFadeMode value) { autoFadeMode = value; }
    void Fade();

private:
    void Start() override;
    void Update() override;

    Inject<GameController> gameController;
    TEMPLATE_OPTION(double, fadeDuration, 1);
    TEMPLATE_OPTION(AutoFadeMode, autoFadeMode);

    bool isFadeStarted = false;
};

}  // namespace vusk

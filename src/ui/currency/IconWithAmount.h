#pragma once

#include "platform/engine/Inject.h"
#include "ui/kit/VuskText.h"

namespace vusk {

class Fingers;
class VuskButton;
class VuskImage;

/// A number beside a picture. With a pop-out button, a tap shows the picture large until the next
/// touch anywhere.
class IconWithAmount : public VuskText {
    Q_OBJECT
    QML_ELEMENT

public:
    std::int64_t Amount() const { return amount; }
    void SetAmount(std::int64_t value);
    const std::string& Sprite() const { return sprite; }
    void SetSprite(std::string value);
    void SetPopoutIconSprite(std::string value);
    /// Prefix and postfix are markup. The prefix alone waits for the next refresh.
    void SetTextPrefix(std::string value) { textPrefix = std::move(value); }
    void SetTextPostfix(std::string value);

    virtual void UpdateUI();

protected:
    void ShowNumber(const std::string& number) { SetMarkup(textPrefix + number + textPostfix); }

    TEMPLATE_OPTION(VuskImage*, icon);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowPopout(bool value);

    Inject<Fingers> fingers;
    TEMPLATE_OPTION(VuskButton*, popoutButton);
    TEMPLATE_OPTION(QQuickItem*, popoutIconObject);
    TEMPLATE_OPTION(VuskImage*, popoutIcon);

    std::int64_t amount = 0;
    std::string sprite;
    std::string popoutIconSprite;
    std::string textPrefix;
    std::string textPostfix;
};

}  // namespace vusk

#pragma once

#include <QColor>

#include "platform/toolkit/Widget.h"

namespace vusk {

class VuskButton;
class VuskText;

/// Gives a button one of two looks, A or B. A look is a normal and a pressed sprite for `image`;
/// the template may bind more to `isColorA`, such as the colour of a `ChunkyButton`.
class SwitchButtonSprites : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetColorA(bool value);
    void SetColorB(bool value) { SetColorA(!value); }

private:
    void Awake() override;
    void Refresh();

    TEMPLATE_OPTION(VuskButton*, button);
    TEMPLATE_OPTION(QQuickItem*, image);
    TEMPLATE_OPTION(QString, spriteNormalA);
    TEMPLATE_OPTION(QString, spritePressedA);
    TEMPLATE_OPTION(QString, spriteNormalB);
    TEMPLATE_OPTION(QString, spritePressedB);
    TEMPLATE_STATE(bool, isColorA, true);
};

/// Gives a text one of two colours.
class SwitchTextColor : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    bool IsColorA() const { return isColorA; }
    void SetColorA(bool value);
    void SetColorB(bool value) { SetColorA(!value); }

private:
    TEMPLATE_FIELD(VuskText*, text);
    TEMPLATE_FIELD(QColor, colorA);
    TEMPLATE_FIELD(QColor, colorB);
    bool isColorA = false;
};

}  // namespace vusk

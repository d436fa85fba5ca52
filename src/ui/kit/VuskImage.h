#pragma once

#include <string>
#include <string_view>

#include "platform/base/Color.h"
#include "platform/toolkit/Picture.h"

namespace vusk {

/// A sprite that a class chooses or colours.
class VuskImage : public Picture {
    Q_OBJECT
    QML_ELEMENT

public:
    std::string GetSprite() const { return Sprite().toStdString(); }
    /// The empty name shows nothing.
    void SetSprite(std::string_view name);
    Color GetColor() const;
    void SetColor(Color value);
    void SetActive(bool active) { setVisible(active); }
};

/// An image that leans to the right by `skewX` degrees, with its bottom edge in place.
class SkewedImage : public VuskImage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double skewX READ SkewX WRITE SetSkewX)

public:
    SkewedImage();

    double SkewX() const { return skewX; }
    void SetSkewX(double degrees);

private:
    class Shear;

    double skewX = 0;
    Shear* shear;
};

}  // namespace vusk

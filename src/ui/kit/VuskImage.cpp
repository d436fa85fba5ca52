/*
 * Names and colours are converted between the game's types and Qt's on the way to and from the
 * picture. The lean is a transform attached to the image and redone when the angle or height
 * changes.
 */
#include "ui/kit/VuskImage.h"

#include <QMatrix4x4>

#include "platform/base/Text.h"
#include "platform/toolkit/Colors.h"

namespace vusk {

void VuskImage::SetSprite(std::string_view name) {
    Picture::SetSprite(ToQt(name));
}

Color VuskImage::GetColor() const {
    return FromQt(Tint());
}

void VuskImage::SetColor(Color value) {
    SetTint(ToQt(value));
}

class SkewedImage::Shear final : public QQuickTransform {
public:
    explicit Shear(SkewedImage& image) : QQuickTransform(&image), image(image) {
        appendToItem(&image);
        connect(&image, &QQuickItem::heightChanged, this, &Shear::update);
    }

    using QQuickTransform::update;

    void applyTo(QMatrix4x4* matrix) const override {
        // A point moves right by lean times its distance from the bottom: at 45 degrees and a
        // height of 100, the top moves 100 and the bottom 0.
        const double lean = std::tan(image.SkewX() * Math::DegToRad);
        *matrix *= QTransform(1, 0, -lean, 1, lean * image.height(), 0);
    }

private:
    const SkewedImage& image;
};

// The image owns it as its QObject parent.
SkewedImage::SkewedImage() : shear(new Shear(*this)) {}

void SkewedImage::SetSkewX(double degrees) {
    if (std::exchange(skewX, degrees) != degrees) shear->update();
}

}  // namespace vusk

#include "moc_VuskImage.cpp"

#pragma once

#include "platform/toolkit/Picture.h"

namespace vusk {

/// A ring, or without `thickness` a disc, filled clockwise from the top by `amount` (0 to 1).
class RadialFill : public Picture {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double amount READ Amount WRITE SetAmount NOTIFY pictureChanged)
    Q_PROPERTY(double thickness MEMBER thickness NOTIFY pictureChanged)
    Q_PROPERTY(QColor trackColor MEMBER trackColor NOTIFY pictureChanged)

public:
    using Picture::Picture;

    double Amount() const { return amount; }
    /// Cheap to call every frame: it draws anew only when the change can be seen.
    void SetAmount(double value);

protected:
    QImage Render(QSize box) const override;

private:
    double amount = 1;
    double thickness = 0;
    QColor trackColor = Qt::transparent;
};

/// A sprite, or without one a ring or disc, that crumbles away as `effectFactor` runs from 0 to 1.
class Dissolve : public RadialFill {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double effectFactor READ EffectFactor WRITE SetEffectFactor NOTIFY pictureChanged)

public:
    using RadialFill::RadialFill;

    double EffectFactor() const { return effectFactor; }
    void SetEffectFactor(double value);

private:
    QImage Render(QSize box) const override;

    double effectFactor = 0;
};

/// A rounded box that runs from `color` to `endColor`. At `angle` 0 it runs downwards; larger
/// angles (degrees) turn it clockwise.
class AngledGradient : public Picture {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double angle READ Angle WRITE SetAngle NOTIFY pictureChanged)
    Q_PROPERTY(QColor endColor MEMBER endColor NOTIFY pictureChanged)
    Q_PROPERTY(double radius MEMBER radius NOTIFY pictureChanged)

public:
    using Picture::Picture;

    double Angle() const { return angle; }
    void SetAngle(double degrees);

private:
    QImage Render(QSize box) const override;

    double angle = 0;
    QColor endColor = Qt::transparent;
    double radius = 0;
};

/// A soft spot of `color` that fades towards its rim: a glow or a shadow, with `rays` a sunburst.
class Glow : public Picture {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int rays MEMBER rays NOTIFY pictureChanged)

public:
    using Picture::Picture;

private:
    QImage Render(QSize box) const override;

    int rays = 0;
};

}  // namespace vusk

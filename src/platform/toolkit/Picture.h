#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QImage>
#include <QQuickItem>

namespace vusk {

/// Draws a sprite, centred in its bounds and as sharp as the window needs. `color` multiplies the
/// drawing, so white parts take that colour.
class Picture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sprite READ Sprite WRITE SetSprite NOTIFY spriteChanged)
    Q_PROPERTY(QColor color READ Tint WRITE SetTint NOTIFY colorChanged)
    Q_PROPERTY(Fit fit MEMBER fit NOTIFY pictureChanged)

public:
    enum Fit { Contain, Stretch, Cover };
    Q_ENUM(Fit)

    explicit Picture(QQuickItem* parent = nullptr);

    const QString& Sprite() const { return sprite; }
    /// The empty name shows nothing. A missing sprite is logged as an error.
    void SetSprite(const QString& name);
    const QColor& Tint() const { return tint; }
    void SetTint(const QColor& color);

signals:
    void spriteChanged();
    void colorChanged();
    void pictureChanged();

protected:
    /// What is drawn, for a box of that many pixels.
    virtual QImage Render(QSize box) const;

    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& geometry, const QRectF& old) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    QString sprite;
    QColor tint = Qt::white;
    Fit fit = Contain;
    bool hasSprite = false;
};

}  // namespace vusk

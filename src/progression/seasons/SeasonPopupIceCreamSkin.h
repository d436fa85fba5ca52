#pragma once

#include "platform/toolkit/Widget.h"

namespace vusk {

/// The seasonal decoration of the ice-cream truck's popup, with a text for each of its states.
class SeasonPopupIceCreamSkin : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    QQuickItem* TextStart() const { return textStart; }
    QQuickItem* TextPick() const { return textPick; }
    QQuickItem* TextReveal1() const { return textReveal1; }
    QQuickItem* TextGetAll() const { return textGetAll; }

private:
    TEMPLATE_FIELD(QQuickItem*, textStart);
    TEMPLATE_FIELD(QQuickItem*, textPick);
    TEMPLATE_FIELD(QQuickItem*, textReveal1);
    TEMPLATE_FIELD(QQuickItem*, textGetAll);
};

}  // namespace vusk

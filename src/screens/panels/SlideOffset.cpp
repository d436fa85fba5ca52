/*
 * Shifts an item's drawing through one named translate, made on the first call and reused
 * afterwards, so a new offset replaces the last.
 */
#include "screens/panels/SlideOffset.h"

#include <QtQuick/private/qquicktranslate_p.h>

namespace vusk {

void SetSlideOffset(QQuickItem& item, Vector2d offset) {
    const QString name = QStringLiteral("slideOffset");
    auto* shift = item.findChild<QQuickTranslate*>(name, Qt::FindDirectChildrenOnly);
    if (!shift) {
        shift = new QQuickTranslate(&item);
        shift->setObjectName(name);
        shift->appendToItem(&item);
    }
    shift->setX(offset.x);
    // Qt Quick's y grows downwards, so 10 up becomes -10.
    shift->setY(-offset.y);
}

}  // namespace vusk

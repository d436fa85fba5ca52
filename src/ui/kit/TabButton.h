#pragma once

#include <QColor>

#include "ui/kit/VuskButton.h"

namespace vusk {

/// The button of one tab. Its background and icon swap their two colours when the tab opens.
class TabButton : public VuskButton {
    Q_OBJECT
    QML_ELEMENT

public:
    bool IsTabActive() const { return isTabActive; }
    virtual void SetIsTabActive(bool value);

private:
    TEMPLATE_OPTION(QQuickItem*, bg);
    TEMPLATE_OPTION(QQuickItem*, icon);
    TEMPLATE_OPTION(QColor, colorIconSelected, Qt::white);
    TEMPLATE_OPTION(QColor, colorIconNormal, Qt::white);
    TEMPLATE_STATE(bool, isTabActive);
};

/// A tab button whose label changes its colour too.
class TabButtonWithText : public TabButton {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetIsTabActive(bool value) override;

private:
    TEMPLATE_OPTION(QColor, colorTextSelected, Qt::white);
    TEMPLATE_OPTION(QColor, colorTextNormal, Qt::white);
};

}  // namespace vusk

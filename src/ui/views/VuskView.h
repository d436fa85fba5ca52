#pragma once

#include "platform/engine/Inject.h"
#include "platform/toolkit/Showable.h"

namespace vusk {

class FrameRateController;
class NavigationGraph;

/// A full-screen view: a node of the navigation graph, hidden until the graph goes to it.
class VuskView : public Showable {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit VuskView(QQuickItem* parent = nullptr);

    /// Returns to the view that led here.
    void Back();
    /// `Back` for a template's own back button.
    Q_INVOKABLE void goBack() { Back(); }

protected:
    /// Called when the animation begins.
    virtual void OnShow() {}
    virtual void OnHide() {}

    void componentComplete() override;

    Inject<FrameRateController> frameRateController;
    Inject<NavigationGraph> navigationGraph;

private:
    void RequestFrameRate(bool isAnimating);
    void SetOnScreen(bool value);
    void ApplyScale();

    TEMPLATE_FIELD(QString, nodeName);
    /// A view that stays active goes on updating while another one is on the screen.
    TEMPLATE_OPTION(bool, staysActiveWhenHidden);
    /// The scale from which it grows when shown, and to which it shrinks.
    TEMPLATE_OPTION(double, hiddenScale, 1);
    bool isCulled = false;
};

}  // namespace vusk

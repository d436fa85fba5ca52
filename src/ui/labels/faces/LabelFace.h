#pragma once

#include <optional>
#include <string>

#include "platform/toolkit/PointerWidget.h"

namespace vusk {

class AbstractVuskLabel;
class VuskImage;
class VuskLabelShadow;
class VuskText;

/// The picture of a label, and its area for taps. It keeps nothing of the label, so it can show
/// another one in the next frame. Its transform origin lies on the label's place.
///
/// A face is set anew every frame and there are many: it has few items, mostly sprites, and nothing
/// in its template is bound to what changes.
class LabelFace : public PointerWidget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only its kinds have templates")

public:
    void Show(AbstractVuskLabel& shownLabel, QPointF canvasPosition);
    void Hide();

protected:
    /// Each template belongs to one kind of label.
    template <class Kind>
    const Kind& LabelAs() const {
        return static_cast<const Kind&>(*label);
    }

    /// Hides the item when there is no text.
    static void ShowText(VuskText& item, const std::optional<std::string>& text);
    /// Lets rays swell, turn and fade while `progress` runs from 0 to 1; without one it hides them.
    static void ShowRays(QQuickItem& rays, std::optional<float> progress);
    /// Of the picture and its shadow.
    void SetSprite(VuskImage& image, std::string_view sprite) const;

private:
    virtual void ShowKind() = 0;
    void ShowDebugText();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    TEMPLATE_OPTION(QQuickItem*, goSelected);
    TEMPLATE_OPTION(QQuickItem*, clickHighlight);
    TEMPLATE_OPTION(VuskLabelShadow*, skewedShadow);

    Handle<AbstractVuskLabel> label;
    VuskText* textDebug = nullptr;
};

}  // namespace vusk

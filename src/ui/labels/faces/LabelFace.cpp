/*
 * Copies a label's current state onto the items of its template. `Show` sets what the kinds share,
 * then calls `ShowKind` for the rest, and makes the face visible last. The label must be set
 * first, since `ShowKind` and `ShowDebugText` read through it; pointer events go back to the same
 * label until `Hide` clears it.
 */
#include "ui/labels/faces/LabelFace.h"

#include <QLineF>
#include <numbers>

#include "platform/toolkit/Stage.h"
#include "ui/kit/VuskText.h"
#include "ui/labels/AbstractVuskLabel.h"
#include "ui/labels/faces/VuskLabelShadow.h"

namespace vusk {

void LabelFace::Show(AbstractVuskLabel& shownLabel, QPointF canvasPosition) {
    if (label != &shownLabel) label = &shownLabel;
    // Puts the transform origin, not the top left corner, on the given point.
    setPosition(canvasPosition - transformOriginPoint());
    setScale(label->Scale());
    setOpacity(label->Alpha());
    SetTakesPointer(label->TakesTaps());

    if (goSelected) goSelected->setVisible(label->IsSelected());
    if (clickHighlight) {
        clickHighlight->setOpacity(label->ClickHighlightAlpha());
        clickHighlight->setVisible(clickHighlight->opacity() > 0);
    }
    if (skewedShadow) skewedShadow->SetZoom(label->Zoom());
    ShowDebugText();
    ShowKind();
    setVisible(true);
}

void LabelFace::Hide() {
    label = nullptr;
    setVisible(false);
}

void LabelFace::ShowText(VuskText& item, const std::optional<std::string>& text) {
    item.setVisible(text.has_value());
    if (text) item.SetText(*text);
}

void LabelFace::ShowRays(QQuickItem& rays, std::optional<float> progress) {
    constexpr double TurnDegrees = 120;
    rays.setVisible(progress.has_value());
    if (!progress) return;
    // The sine is at least 0.5 between 1/6 and 5/6, so the rays are at full strength there. At
    // 1/12 the presence is about 0.52, the scale 0.76 and the rotation 10 degrees.
    const double presence = std::min(2 * std::sin(std::numbers::pi * *progress), 1.0);
    rays.setOpacity(presence);
    rays.setScale((1 + presence) / 2);
    rays.setRotation(*progress * TurnDegrees);
}

void LabelFace::SetSprite(VuskImage& image, std::string_view sprite) const {
    image.SetSprite(sprite);
    if (skewedShadow) skewedShadow->SetSprite(sprite);
}

void LabelFace::ShowDebugText() {
    const std::string text = label->IsDebugEnabled() ? label->DebugText() : std::string();
    // The item is made at the first debug text, and afterwards only hidden when there is none.
    if (!textDebug && !text.empty())
        textDebug = Inject<Stage>()->Create<VuskText>(*this, "LabelDebugText");
    if (textDebug) ShowText(*textDebug, text.empty() ? std::nullopt : std::optional(text));
}

void LabelFace::OnPointerDown(const PointerEvent& /*event*/) {
    if (label) label->OnPointerDown();
}

void LabelFace::OnPointerClick(const PointerEvent& event) {
    if (label)
        label->OnPointerClick(event.pointerId,
                              QLineF(event.pressPosition, event.position).length());
}

}  // namespace vusk

#include "moc_LabelFace.cpp"

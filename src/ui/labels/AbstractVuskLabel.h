#pragma once

#include "platform/base/Vectors.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

namespace vusk {

enum class SnapTargetId;

/// The label that follows a map object and takes its taps.
/// Placeholder: it only holds its flags and draws nothing yet.
class AbstractVuskLabel : public Behaviour {
public:
    bool IsSelectable() const { return isSelectable; }
    void SetIsSelectable(bool value) { isSelectable = value; }
    bool IsSelected() const { return isSelected; }
    void SetIsSelected(bool value) { isSelected = value; }
    void SetIsHighlighted(bool /*value*/) {}
    void SetTransparent(bool /*value*/, float /*minAlpha*/) {}
    void SetTransparentInstantly(bool /*value*/) {}
    void SetPosition(Vector3 /*worldPosition*/) {}
    Vector2d AnchoredPosition() const { return {}; }
    void SetAsLastSibling() {}
    void ClickHighlight() {}
    void AddSnapTarget(SnapTargetId /*targetId*/) {}
    void ToggleDebug() {}

    Event<> OnClick;

private:
    bool isSelectable = true;
    bool isSelected = false;
};

}  // namespace vusk

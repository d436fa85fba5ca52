/*
 * Keeps one list per game of the enabled snap targets, through which a tutorial finds an item on
 * the screen by its id. Targets enter the list when enabled and leave it when disabled, and their
 * bounds are worked out afresh on each request.
 */
#include "tutorial/UISnapTarget.h"

#include "platform/base/Log.h"
#include "platform/engine/Inject.h"
#include "platform/toolkit/Items.h"

namespace vusk {
namespace {

struct EnabledTargets {
    std::vector<Handle<UISnapTarget>> allTargets;
};

std::vector<Handle<UISnapTarget>>& AllTargets() {
    return PerGame<EnabledTargets>().allTargets;
}

}  // namespace

void UISnapTarget::AddTo(QQuickItem& item, SnapTargetId targetId) {
    auto* added = new UISnapTarget(&item);
    added->targetId = targetId;
    WakeTree(*added);
}

UISnapTarget* UISnapTarget::Get(SnapTargetId targetId) {
    // Targets are appended as they are enabled, so the first match is the oldest; entries whose
    // target is gone read as null.
    for (UISnapTarget* candidate : AllTargets())
        if (candidate && candidate->targetId == targetId) return candidate;
    return nullptr;
}

QRectF UISnapTarget::Bounds() const {
    // A marker without width or height stands for its whole parent.
    const QQuickItem* marked = size().isEmpty() ? parentItem() : this;
    const QRectF inWindow = marked->mapRectToScene(marked->boundingRect());
    return {WindowToCanvas(inWindow.topLeft()), WindowToCanvas(inWindow.bottomRight())};
}

// An empty name keeps the id that was set from code; an unknown one is logged and changes nothing.
void UISnapTarget::Awake() {
    if (target.isEmpty()) return;
    if (const auto parsed = ParseEnum<SnapTargetId>(target.toStdString())) targetId = *parsed;
    else Log::Error("There is no snap target \"{}\".", target.toStdString());
}

void UISnapTarget::OnEnable() {
    auto& all = AllTargets();
    if (std::ranges::find(all, this, [](UISnapTarget* listed) { return listed; }) == all.end())
        all.emplace_back(this);
}

void UISnapTarget::OnDisable() {
    std::erase_if(AllTargets(), [this](UISnapTarget* listed) { return !listed || listed == this; });
}

}  // namespace vusk

#include "moc_UISnapTarget.cpp"

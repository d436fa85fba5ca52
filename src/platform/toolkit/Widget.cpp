#include "platform/toolkit/Widget.h"

#include <private/qqmldata_p.h>
#include <private/qquickitem_p.h>

#include <QPointer>

#include "platform/engine/Engine.h"

namespace vusk {
namespace {

void CollectChildrenFirst(QQuickItem& item, std::vector<Handle<Widget>>& widgets) {
    for (QQuickItem* child : item.childItems()) CollectChildrenFirst(*child, widgets);
    if (auto* widget = qobject_cast<Widget*>(&item)) widgets.emplace_back(widget);
}

std::vector<Handle<Widget>> WidgetsChildrenFirst(QQuickItem& root) {
    std::vector<Handle<Widget>> widgets;
    CollectChildrenFirst(root, widgets);
    return widgets;
}

/// Takes a plain item along when it is destroyed itself, so that the item too lasts the frame.
class ItemReaper final : public Behaviour {
public:
    explicit ItemReaper(QQuickItem& item) : item(&item) {}

private:
    void OnDestroy() override {
        if (item) Widget::DeleteTree(*item);
    }

    QPointer<QQuickItem> item;
};

}  // namespace

bool Widget::IsActiveSelf() const {
    return IsVisibleSelf(*this);
}

void Widget::WakeTree(QQuickItem& root) {
    const auto widgets = WidgetsChildrenFirst(root);
    for (const auto& widget : widgets)
        if (widget) widget->SetActiveState(widget->isVisible());
    for (const auto& widget : widgets)
        if (widget) widget->RunAwake();
    for (const auto& widget : widgets)
        if (widget) widget->RefreshEnabled();
}

void Widget::DeleteTree(QQuickItem& root) {
    for (const auto& widget : WidgetsChildrenFirst(root))
        if (widget) widget->RunTeardown();
    // Or bindings such as `parent.width` would run once more, with the parent gone.
    QQmlData::markAsDeleted(&root);
    delete &root;
}

void Widget::componentComplete() {
    QQuickItem::componentComplete();
    // A template is woken as soon as it is complete. This is for what a Repeater or Loader adds
    // later.
    Engine::Current().GetInbox()->Post([self = Handle(this)] {
        if (self && !self->IsAwake()) WakeTree(*self);
    });
}

void Widget::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged) SetActiveState(isVisible());
}

void Widget::Dispose() {
    DeleteTree(*this);
}

bool IsVisibleSelf(const QQuickItem& item) {
    return QQuickItemPrivate::get(&item)->explicitVisible;
}

void SetCulled(QQuickItem& item, bool culled) {
    QQuickItemPrivate::get(&item)->setCulled(culled);
}

void DestroyItem(QQuickItem& item) {
    if (auto* widget = qobject_cast<Widget*>(&item)) widget->Destroy();
    else Spawn<ItemReaper>(item).Destroy();
}

}  // namespace vusk

#include "moc_Widget.cpp"

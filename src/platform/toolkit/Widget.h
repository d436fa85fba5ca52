#pragma once

#include <QtQml/qqmlregistration.h>

#include <QQmlListProperty>
#include <QQuickItem>
#include <vector>

#include "platform/engine/Behaviour.h"

/// A piece that the template must hand over: a required property and its member.
#define TEMPLATE_FIELD(Type, name)             \
    Q_PROPERTY(Type name MEMBER name REQUIRED) \
    Type name {}

/// A piece or design value that the template may set; a default may follow the name.
#define TEMPLATE_OPTION(Type, name, ...) \
    Q_PROPERTY(Type name MEMBER name)    \
    Type name {                          \
        __VA_ARGS__                      \
    }

/// State that the class decides and the template binds its look to. Change it with `Publish`.
#define TEMPLATE_STATE(Type, name, ...)                  \
    Q_PROPERTY(Type name MEMBER name NOTIFY lookChanged) \
    Type name {                                          \
        __VA_ARGS__                                      \
    }

/// Several pieces of one class: a list property, and a `QList<Type*>` member.
#define TEMPLATE_LIST(Type, name)                               \
    Q_PROPERTY(QQmlListProperty<Type> name READ name##Property) \
    QQmlListProperty<Type> name##Property() {                   \
        return {this, &name};                                   \
    }                                                           \
    QList<Type*> name

namespace vusk {

/// A behaviour that is an item on the screen. Its class makes every decision; a QML template gives
/// it layout and look. Active means visible: the item's effective visibility drives the enable and
/// disable hooks, and hiding it drops its routines.
///
/// Within a template children wake before their parents, and all are awake before any is enabled.
class Widget : public QQuickItem, public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Widget(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    void SetActive(bool active) override { setVisible(active); }
    bool IsActiveSelf() const override;

    /// Wakes the widgets at and below `root` that are not awake yet.
    static void WakeTree(QQuickItem& root);
    /// Runs their last hooks and frees `root` at once. The game itself uses `Destroy`.
    static void DeleteTree(QQuickItem& root);

signals:
    void lookChanged();

protected:
    /// Sets a `TEMPLATE_STATE` member and lets the template know.
    template <class T>
    void Publish(T& member, std::type_identity_t<T> value) {
        if (member == value) return;
        member = std::move(value);
        emit lookChanged();
    }

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void Dispose() override;
};

/// The item's own visibility switch, whatever its parents say.
bool IsVisibleSelf(const QQuickItem& item);

/// A culled item is neither drawn nor hit by a pointer, but stays active.
void SetCulled(QQuickItem& item, bool culled);

/// Destroys any item, with the widgets in it, at the end of the frame.
void DestroyItem(QQuickItem& item);

/// Every `T` at or below `root`, hidden ones too, parents before their children.
template <class T>
std::vector<T*> FindAllBelow(QQuickItem& root) {
    std::vector<T*> found;
    const auto visit = [&found](const auto& self, QQuickItem& item) -> void {
        if (auto* match = dynamic_cast<T*>(&item)) found.push_back(match);
        for (QQuickItem* child : item.childItems()) self(self, *child);
    };
    visit(visit, root);
    return found;
}

/// The first `T` at or below `root`, or null.
template <class T>
T* FindBelow(QQuickItem& root) {
    const auto found = FindAllBelow<T>(root);
    return found.empty() ? nullptr : found.front();
}

/// The nearest `T` at or above `item`, or null.
template <class T>
T* FindAbove(QQuickItem& item) {
    for (QQuickItem* above = &item; above; above = above->parentItem())
        if (auto* match = dynamic_cast<T*>(above)) return match;
    return nullptr;
}

}  // namespace vusk

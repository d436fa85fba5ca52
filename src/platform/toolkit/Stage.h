#pragma once

#include <QQuickItem>
#include <QSize>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Event.h"

class QQmlComponent;
class QQmlEngine;
class QQuickWindow;

namespace vusk {

class Engine;
class Fingers;
class GameAnimationDriver;

/// The sheets of the canvas, from the back to the front. Popups lie above the loading screen, since
/// they tell why a start cannot go on.
enum class Layer { Map, Labels, Markers, Views, Overlays, Loading, Popups, Effects, System };

/// The game's window and the portrait canvas in it, on which templates are created.
///
/// The canvas is 1080 wide and at least 1920 high: a taller window makes it taller, a wider one
/// gets bars at the sides. The template of class `Foo` is the file "FooTemplate.qml" beside it.
class Stage : public Owner {
public:
    static constexpr double CanvasWidth = 1080;
    static constexpr double CanvasHeight = 1920;

    /// Binds itself, the `Fingers` and the `NavigationGraph` as services of the engine.
    Stage(Engine& engine, QSize windowSize);
    ~Stage();

    /// Window pixels per canvas pixel in a window of that size.
    static double ScaleFor(QSize windowSize);

    QQuickWindow& Window() const { return *window; }
    QQmlEngine& Qml() const { return *qml; }
    QQuickItem& Canvas() const { return *canvas; }
    /// An item that covers the canvas.
    QQuickItem& GetLayer(Layer layer) const { return *layers.at(layer); }

    /// Creates the template of that name ("PopupSellUnit") under `parent` and wakes its widgets.
    /// A missing or broken template is logged and gives null.
    QQuickItem* Create(std::string_view name, QQuickItem& parent);
    /// The same for a `Component` that a template handed over.
    static QQuickItem* Create(QQmlComponent& component, QQuickItem& parent);

    /// Creates the template of class `T`, or another one whose root is a `T`.
    template <class T>
    T* Create(QQuickItem& parent, std::string_view name = {}) {
        return qobject_cast<T*>(Create(name.empty() ? NameOf(T::staticMetaObject) : name, parent));
    }

    template <class T>
    static T* Create(QQmlComponent& component, QQuickItem& parent) {
        return qobject_cast<T*>(Create(component, parent));
    }

    /// The topmost item that would take a press at that position in the window.
    QQuickItem* TapTargetAt(QPointF windowPosition) const;
    /// What the device's back key does: it clicks the topmost back button that a finger could
    /// reach.
    void PressBack();

private:
    static std::string_view NameOf(const QMetaObject& type);
    QQmlComponent& ComponentOf(std::string_view name);
    void FitCanvas();

    std::shared_ptr<GameAnimationDriver> animationDriver;
    std::unique_ptr<QQmlEngine> qml;
    std::map<std::string, std::unique_ptr<QQmlComponent>, std::less<>> components;
    std::unique_ptr<Fingers> fingers;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* canvas = nullptr;
    std::map<Layer, QQuickItem*> layers;
};

}  // namespace vusk

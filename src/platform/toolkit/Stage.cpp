/*
 * Owns the window, the QML engine and a canvas of stacked layers, and creates templates on them.
 * Input enters through the window, which makes its engine current and then either presses the back
 * button or delivers the event between two calls to the finger observer. On each draw the engine
 * steps QML's animations and lays out items. The canvas is scaled to fit the window, and the same
 * scale is offered to code that rasterises.
 */
#include "platform/toolkit/Stage.h"

#include <private/qquickwindow_p.h>

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/engine/Engine.h"
#include "platform/toolkit/BackKey.h"
#include "platform/toolkit/Fingers.h"
#include "platform/toolkit/Items.h"
#include "platform/toolkit/NavigationGraph.h"
#include "platform/toolkit/Pressable.h"

// Generated with the QML module. Calling it keeps the linker from dropping the registrations.
void qml_register_types_Vusk();

namespace vusk {

/// Puts QML's animations on the engine's clock. Qt allows one driver a thread, so games that run
/// side by side share it.
class GameAnimationDriver final : public QAnimationDriver {
public:
    static std::shared_ptr<GameAnimationDriver> Shared() {
        // Held weakly, so the driver lasts as long as some stage holds it; the next stage after
        // that installs a new one.
        thread_local std::weak_ptr<GameAnimationDriver> installed;
        auto driver = installed.lock();
        if (!driver) {
            installed = driver = std::make_shared<GameAnimationDriver>();
            driver->install();
        }
        return driver;
    }

    void Step(double seconds) {
        if (!isRunning()) return;
        elapsedSeconds += seconds;
        advance();
    }

    // The sum is kept in fractions and cut only here: two steps of 16.6 ms read 16 and then 33,
    // where cutting each step would give 32.
    qint64 elapsed() const override { return static_cast<qint64>(elapsedSeconds * 1000); }

private:
    void start() override {
        // Qt expects the time since the latest start, not since the driver was made.
        elapsedSeconds = 0;
        QAnimationDriver::start();
    }

    double elapsedSeconds = 0;
};

namespace {

/// Shows the window's input to the finger observer, and knows the back key.
class StageWindow final : public QQuickWindow {
public:
    StageWindow(Engine& engine, Stage& stage, Fingers& fingers)
        : engine(engine), stage(stage), fingers(fingers) {}

private:
    bool event(QEvent* event) override {
        if (!event->isInputEvent()) return QQuickWindow::event(event);
        // Handlers may ask for Engine::Current(), and several games can share the thread.
        engine.MakeCurrent();
        if (IsBackKey(*event)) {
            // The key is consumed even when there is no button to press.
            stage.PressBack();
            return true;
        }
        if (!event->isPointerEvent()) return QQuickWindow::event(event);

        const auto& pointer = static_cast<QPointerEvent&>(*event);
        fingers.BeforeDelivery(pointer);
        const bool isHandled = QQuickWindow::event(event);
        fingers.AfterDelivery(pointer);
        return isHandled;
    }

    static bool IsBackKey(const QEvent& event) {
        if (event.type() != QEvent::KeyPress) return false;
        const auto& press = static_cast<const QKeyEvent&>(event);
        // A held key repeats; without this test it could close one screen after another.
        return !press.isAutoRepeat() &&
               (press.key() == Qt::Key_Escape || press.key() == Qt::Key_Back);
    }

    Engine& engine;
    Stage& stage;
    Fingers& fingers;
};

// Searches depth first, the frontmost child before those behind it and children before their
// parent, so the first match is the topmost button. A hidden item rules out its whole subtree.
Pressable* FindBackButton(const Stage& stage, QQuickItem& item) {
    if (!item.isVisible()) return nullptr;
    const QList<QQuickItem*> children = ChildrenBackToFront(item);
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (Pressable* found = FindBackButton(stage, **child)) return found;

    auto* button = qobject_cast<Pressable*>(&item);
    if (!button || !button->IsBackButton() || !button->CanClick()) return nullptr;
    // Tests whether a tap at the button's centre would land on it or on something inside it. If a
    // popup covers that point the answer is null, and the search goes on with the items behind.
    const QQuickItem* target = stage.TapTargetAt(item.mapToScene(item.boundingRect().center()));
    return target && (target == button || button->isAncestorOf(target)) ? button : nullptr;
}

}  // namespace

// The window takes a reference to *fingers, so the class must declare fingers before window:
// members are built in the order of their declaration, not of this list.
Stage::Stage(Engine& engine, QSize windowSize)
    : animationDriver(GameAnimationDriver::Shared()),
      qml(std::make_unique<QQmlEngine>()),
      fingers(std::make_unique<Fingers>(*this)),
      window(std::make_unique<StageWindow>(engine, *this, *fingers)) {
    // The function is not called here; storing its address in a volatile pointer is a use that the
    // optimiser has to keep.
    [[maybe_unused]] void (*volatile keepTypes)() = &qml_register_types_Vusk;
    qml->addImportPath(":/qml");

    window->setColor(Qt::black);
    window->resize(windowSize);
    canvas = new QQuickItem(window->contentItem());
    // Scaling about the default centre would shift the canvas away from the x that FitCanvas sets.
    canvas->setTransformOrigin(QQuickItem::TopLeft);
    // Later siblings are painted over earlier ones, so the order of the enum is the stacking
    // order, with System in front.
    for (int layer = 0; layer <= static_cast<int>(Layer::System); ++layer)
        layers[static_cast<Layer>(layer)] = new QQuickItem(canvas);

    FitCanvas();
    // With canvas as the context, the connection ends when the canvas is deleted.
    QObject::connect(window.get(), &QWindow::widthChanged, canvas, [this] { FitCanvas(); });
    QObject::connect(window.get(), &QWindow::heightChanged, canvas, [this] { FitCanvas(); });
    engine.OnDraw.Subscribe(this, [this, &engine] {
        // Animations move first, so that the layout below uses this frame's values.
        animationDriver->Step(engine.Times().realDelta);
        // Rows and columns are laid out every frame, whether or not the frame is drawn.
        QQuickWindowPrivate::get(window.get())->polishItems();
    });

    engine.Services().BindInstance(*this);
    engine.Services().BindInstance(*fingers);
    engine.Services().Bind<NavigationGraph>();
}

Stage::~Stage() {
    // The items go while the QML engine and the window still exist, as members are destroyed after
    // this body.
    Widget::DeleteTree(*canvas);
    // A Repeater or Loader frees its items later, and a widget must not outlive its engine.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QQuickItem* Stage::Create(std::string_view name, QQuickItem& parent) {
    return Create(ComponentOf(name), parent);
}

QQuickItem* Stage::Create(QQmlComponent& component, QQuickItem& parent) {
    QQmlContext* context = component.creationContext();
    if (!context) context = component.engine()->rootContext();

    // Creation is split in two so that the item has its parent before it completes; Showable, for
    // one, fills its parent in componentComplete. Until the release below, an early return deletes
    // the object.
    std::unique_ptr<QObject> object(component.isReady() ? component.beginCreate(context) : nullptr);
    auto* item = qobject_cast<QQuickItem*>(object.get());
    if (item) item->setParentItem(&parent);
    // Needed for any object that was begun, even one that is not an item and is about to be
    // rejected.
    if (object) component.completeCreate();
    if (!item || component.isError()) {
        Log::Error("Cannot create a template: {}", component.errorString().toStdString());
        return nullptr;
    }

    // Keeps QML's garbage collector away from the item; the QObject parent set next deletes it
    // instead.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    object.release()->setParent(&parent);
    Widget::WakeTree(*item);
    return item;
}

QQuickItem* Stage::TapTargetAt(QPointF windowPosition) const {
    return FindTapTarget(*canvas, windowPosition);
}

void Stage::PressBack() {
    if (!BackKey::IsEnabled()) return;
    if (Pressable* button = FindBackButton(*this, *canvas)) button->InvokeClick();
}

std::string_view Stage::NameOf(const QMetaObject& type) {
    const std::string_view qualified = type.className();
    // For "vusk::MainView" the last colon is at 5, which leaves "MainView". Without a colon rfind
    // gives npos, and adding 1 wraps to 0, so the whole name stays.
    return qualified.substr(qualified.rfind(':') + 1);
}

QQmlComponent& Stage::ComponentOf(std::string_view name) {
    auto& component = components[std::string(name)];
    if (!component) {
        // Through the module, so that a template is found by its name wherever it lies.
        component = std::make_unique<QQmlComponent>(qml.get());
        // For "MainView" the source is an import of Vusk and the line "MainViewTemplate {}". It is
        // set once per name, and later calls reuse the component.
        component->setData(
            QByteArray::fromStdString(fmt::format("import Vusk\n{}Template {{}}", name)),
            QUrl("qrc:/stage/" + ToQt(name)));
    }
    return *component;
}

double Stage::ScaleFor(QSize windowSize) {
    // A minimised window can report a size of 0, and FitCanvas divides by the scale.
    const QSizeF size = windowSize.expandedTo({1, 1});
    // The tighter side decides: a window as high as the canvas but half as wide gives 0.5.
    return std::min(size.width() / CanvasWidth, size.height() / CanvasHeight);
}

void Stage::FitCanvas() {
    const QSizeF size = window->size().expandedTo({1, 1});
    const double scale = ScaleFor(window->size());
    // Never negative beyond rounding, since the scale is at most the window's width over the
    // canvas width. A wide window gets equal bars at both sides.
    const double margin = (size.width() - CanvasWidth * scale) / 2;
    canvas->setScale(scale);
    canvas->setX(margin);
    // Clipping is needed only where there are bars for items to stick out into.
    canvas->setClip(margin >= 1);
    // A window taller than the canvas's proportions gets no bars: the canvas grows in height, so
    // layers must not count on CanvasHeight.
    canvas->setSize({CanvasWidth, size.height() / scale});
    for (const auto& [layer, item] : layers) item->setSize(canvas->size());
}

}  // namespace vusk

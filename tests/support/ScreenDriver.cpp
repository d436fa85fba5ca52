/*
 * Turns a test's gestures into Qt mouse, wheel and key events for the stage's window, and reads
 * the screen back by walking its item tree. The searches for texts and items share one list of
 * drawn items, which is built anew for each call after the labels are drawn. A tap on an item
 * first checks that the item can be reached, and only then presses, runs a frame, releases and
 * runs another. The finger's position is kept between the events of a gesture, so a release
 * happens where the last press or move left it.
 */
#include "tests/support/ScreenDriver.h"

#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>

#include "platform/base/Math.h"
#include "platform/base/Text.h"
#include "platform/engine/Time.h"
#include "platform/toolkit/Items.h"
#include "platform/toolkit/Localization.h"
#include "platform/toolkit/Markup.h"
#include "platform/toolkit/Stage.h"
#include "tests/support/MapTiles.h"
#include "ui/kit/VuskText.h"
#include "ui/labels/LabelCanvas.h"
#include "ui/labels/LabelFactory.h"
#include "ui/labels/faces/LabelFace.h"
#include "world/spawning/SceneObject.h"

namespace vusk::test {
namespace {

// An item follows its children, and the front child comes first, so the first match in the list is
// the topmost one. An item that is not drawn or has no opacity is left out with everything below
// it.
void CollectTopmostFirst(QQuickItem& item, std::vector<QQuickItem*>& items) {
    if (!IsDrawn(item) || item.opacity() == 0) return;
    const QList<QQuickItem*> children = ChildrenBackToFront(item);
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        CollectTopmostFirst(**child, items);
    items.push_back(&item);
}

/// Whether the item's middle is on the screen and not scrolled out of a list.
bool IsInView(const QQuickItem& item) {
    const QPointF middle = item.mapToScene(item.boundingRect().center());
    // Every clipping ancestor is asked, not just the nearest: an inner list can show an item while
    // the outer list has scrolled that part away.
    for (const QQuickItem* above = item.parentItem(); above; above = above->parentItem())
        if (above->clip() && !above->contains(above->mapFromScene(middle))) return false;
    return QRectF({}, item.window()->size()).contains(middle);
}

std::string TextOf(const QQuickItem& item) {
    if (!item.inherits("QQuickText") && !item.inherits("QQuickTextInput")) return {};
    // A `source` that holds a VuskText goes before the item's own text. Without such a property
    // the value is null, and `text` is read instead.
    if (const auto* source = item.property("source").value<VuskText*>()) return source->GetText();
    return item.property("text").toString().toStdString();
}

}  // namespace

Stage& ScreenDriver::GetStage() {
    return Get<Stage>();
}

LabelCanvas* ScreenDriver::DrawLabels() {
    GetEngine();
    const auto* factory = FindInScene<LabelFactory>();
    if (!factory) return nullptr;
    factory->DrawCanvas().Draw();
    return &factory->DrawCanvas();
}

QQuickItem* ScreenDriver::FindLabel(const SceneObject& sceneObject) {
    const LabelCanvas* canvas = DrawLabels();
    // Null without a canvas or when the object has no label; otherwise the canvas decides.
    return canvas && sceneObject.Label() ? canvas->FaceOf(*sceneObject.Label()) : nullptr;
}

QImage ScreenDriver::Grab() {
    LoadVisibleTiles(*this);
    DrawLabels();
    return GetStage().Window().grabWindow();
}

QImage ScreenDriver::Screenshot(std::string_view name) {
    const QImage image = Grab();
    const QDir folder(QCoreApplication::applicationDirPath() + "/screenshots");
    // Saving an image does not create missing folders, so the folder is made first.
    folder.mkpath(".");
    EXPECT_TRUE(image.save(folder.filePath(ToQt(name) + ".png"))) << name;
    return image;
}

std::vector<QQuickItem*> ScreenDriver::DrawnItems() {
    DrawLabels();
    std::vector<QQuickItem*> items;
    CollectTopmostFirst(GetStage().Canvas(), items);
    // Filtered only after the walk, because a child can be in view while its parent's middle is
    // not, as with a column much taller than the window.
    std::erase_if(items, [](const QQuickItem* item) { return !IsInView(*item); });
    return items;
}

std::vector<std::string> ScreenDriver::VisibleTexts() {
    std::vector<std::string> texts;
    for (const QQuickItem* item : DrawnItems())
        if (std::string text = TextOf(*item); !text.empty()) texts.push_back(std::move(text));
    return texts;
}

std::vector<std::string> ScreenDriver::CutTexts() {
    std::vector<std::string> texts;
    // Qt leaves `text` whole when it elides a line, so the item's own text is reported uncut.
    // Input fields have no `truncated` property and are passed over.
    for (const QQuickItem* item : DrawnItems())
        if (std::string text = TextOf(*item);
            !text.empty() && item->inherits("QQuickText") && item->property("truncated").toBool())
            texts.push_back(std::move(text));
    return texts;
}

bool ScreenDriver::Sees(std::string_view part) {
    return std::ranges::any_of(
        VisibleTexts(), [part](const std::string& text) { return Text::Contains(text, part); });
}

QQuickItem* ScreenDriver::FindText(std::string_view text) {
    for (QQuickItem* item : DrawnItems())
        if (TextOf(*item) == text) return item;
    return nullptr;
}

QQuickItem* ScreenDriver::FindItem(std::string_view objectName) {
    for (QQuickItem* item : DrawnItems())
        if (item->objectName() == ToQt(objectName)) return item;
    return nullptr;
}

bool ScreenDriver::CanTap(const QQuickItem& item) {
    const QQuickItem* target =
        GetStage().TapTargetAt(item.mapToScene(item.boundingRect().center()));
    if (!target || !IsDrawn(item) || !IsInView(item)) return false;
    if (target == &item || item.isAncestorOf(target)) return true;
    // An item that takes mouse buttons itself has to be the target. Only a passive one, such as a
    // caption, may count on a control around or beside it.
    if (item.acceptedMouseButtons() != Qt::NoButton) return false;
    if (target->isAncestorOf(&item)) return true;
    // A control may also lie beside its caption and cover just their common parent.
    const QQuickItem* control = target->parentItem();
    // Equal sizes show that the target fills the parent it shares with the item: a 200x60 touch
    // area beside a caption in a 200x60 button counts. One as large as the canvas does not, or
    // everything next to it would seem tappable.
    return control->isAncestorOf(&item) && control->size() == target->size() &&
           target->size() != GetStage().Canvas().size();
}

// A failure is recorded but does not end the test: the caller leaves out its gesture and the test
// goes on.
bool ScreenDriver::Reach(const QQuickItem* item) {
    GetEngine();
    if (item && CanTap(*item)) return true;
    ADD_FAILURE() << "Cannot tap " << (item ? item->metaObject()->className() : "a missing item")
                  << ". The screen shows: " << Text::Join(VisibleTexts(), " | ");
    return false;
}

bool ScreenDriver::TapUncovered(const QQuickItem& item) {
    QQuickItem& root = *GetStage().Window().contentItem();
    // The middle is tried first, then spots to both sides: for a width of 200 these are x = 100,
    // 60, 140, 30 and 170, at half the height. Unlike in `CanTap`, only the item or something
    // inside it counts as reached, not a control around it.
    for (const double share : {0.5, 0.3, 0.7, 0.15, 0.85}) {
        const QPointF inWindow = item.mapToScene({item.width() * share, item.height() / 2});
        const QQuickItem* reached = FindTapTarget(root, inWindow);
        if (reached == &item || (reached && item.isAncestorOf(reached))) {
            Tap(WindowToCanvas(inWindow));
            return true;
        }
    }
    return false;
}

void ScreenDriver::Tap(QPointF position) {
    FingerDown(position);
    // The finger stays down for a frame, so that press and release do not fall into the same one.
    Step();
    FingerUp();
    Step();
}

void ScreenDriver::Tap(const QQuickItem* item) {
    if (Reach(item)) Tap(CanvasCentreOf(*item));
}

void ScreenDriver::TapText(std::string_view text) {
    SCOPED_TRACE(text);
    Tap(FindText(text));
}

void ScreenDriver::TapTerm(std::string_view term) {
    GetEngine();
    // `FindText` compares whole texts, so the term has to be translated and freed of its markup
    // first.
    TapText(Markup::ToPlainText(ToQt(Localization::Translate(term))).toStdString());
}

void ScreenDriver::LongPress(const QQuickItem* item, double seconds) {
    if (!Reach(item)) return;
    FingerDown(CanvasCentreOf(*item));
    Run(seconds);
    FingerUp();
    Step();
}

void ScreenDriver::Drag(QPointF from, QPointF to, double seconds, bool fling) {
    constexpr double RestSeconds = 0.6;
    // At least two moves, however short the drag. With frames of 0.02 s, a drag of 0.3 s takes 15.
    const int steps = std::max(2, Math::RoundToInt(seconds / frameSeconds));
    FingerDown(from);
    for (int step = 1; step <= steps; ++step) {
        // Reckoned from the start each time, so rounding does not add up and the last step arrives
        // at `to`. The offset is multiplied before it is divided; `step / steps` alone would be an
        // integer division, and 0 until the last step.
        FingerMove(from + (to - from) * step / steps);
        Step();
    }
    if (!fling) Run(RestSeconds);
    FingerUp();
    Step();
}

void ScreenDriver::Wheel(QPointF position, int notches) {
    const QPointF at = GetStage().Canvas().mapToScene(position);
    // Qt counts 120 units of angle for a notch, so two notches send 240. The pixel delta stays
    // empty, as with a plain mouse wheel.
    QWheelEvent event(at, at, {}, {0, notches * QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&GetStage().Window(), &event);
    Step();
}

void ScreenDriver::PressKey(Qt::Key key) {
    SendKey(key, {});
    Step();
}

void ScreenDriver::Type(std::string_view text) {
    // Qt's codes for Latin letters are those of the capitals: "a" is sent as Key_A with the text
    // "a". The frame runs once, after the whole text.
    for (const QChar character : ToQt(text)) SendKey(character.toUpper().unicode(), character);
    Step();
}

void ScreenDriver::FingerDown(QPointF position) {
    // The press may be meant for a label, so the labels are drawn before it is delivered.
    DrawLabels();
    fingerPosition = position;
    SendMouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
}

void ScreenDriver::FingerMove(QPointF position) {
    fingerPosition = position;
    // In Qt a move names no button of its own and lists the held ones; a release names its button,
    // which is then no longer held.
    SendMouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
}

void ScreenDriver::FingerUp() {
    SendMouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
}

void ScreenDriver::SendMouse(int type, Qt::MouseButton button, Qt::MouseButtons held) {
    const QPointF at = GetStage().Canvas().mapToScene(fingerPosition);
    QMouseEvent event(static_cast<QEvent::Type>(type), at, at, at, button, held, Qt::NoModifier);
    // In milliseconds. Qt works out the speed of a drag from these stamps, so they have to advance
    // along with the moves.
    event.setTimestamp(static_cast<quint64>(Time::Real() * 1000));
    QCoreApplication::sendEvent(&GetStage().Window(), &event);
}

void ScreenDriver::SendKey(int key, const QString& text) {
    // The window is never shown, so nothing else would give it the keyboard.
    QQuickWindow& window = GetStage().Window();
    // Synchronous delivery makes the window active before the first key is sent; a queued
    // activation would come too late for it.
    if (QGuiApplication::focusWindow() != &window)
        QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
            &window);
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&window, &event);
    }
}

void ScreenDriver::AfterFrame() {
    QCoreApplication::sendPostedEvents();
    // Objects given to deleteLater usually wait for control to return to an event loop. Naming the
    // event type deletes them now, at the end of the frame.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace vusk::test

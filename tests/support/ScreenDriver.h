#pragma once

#include <QImage>
#include <QPointF>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/FrameStepper.h"

class QQuickItem;

namespace vusk {
class LabelCanvas;
class SceneObject;
class Stage;
}  // namespace vusk

namespace vusk::test {

/// Drives an engine that has a stage as a player would: it looks at the window and touches it.
/// Input goes through the real window onto whatever is on top. Positions are canvas pixels, and
/// every gesture runs the frames that it takes.
class ScreenDriver : public FrameStepper {
public:
    Stage& GetStage();

    /// What the window shows now.
    QImage Grab();
    /// The same, and kept as "build/screenshots/<name>.png".
    QImage Screenshot(std::string_view name);

    /// The texts that are drawn within the window, topmost first, also those behind a popup.
    std::vector<std::string> VisibleTexts();
    /// Every item that is drawn within the window and not scrolled out of view, topmost first.
    std::vector<QQuickItem*> DrawnItems();
    /// Whether one of them contains that text.
    bool Sees(std::string_view part);
    /// Those that end in an ellipsis because their line is too short for them.
    std::vector<std::string> CutTexts();
    /// The topmost item that shows exactly that text, or null.
    QQuickItem* FindText(std::string_view text);
    /// The topmost drawn item with that `objectName`, or null.
    QQuickItem* FindItem(std::string_view objectName);
    /// The face of the map object's label; null while it is not on the screen.
    QQuickItem* FindLabel(const SceneObject& sceneObject);
    /// Whether a tap on the item's middle would reach it, or the control that it is a part of.
    bool CanTap(const QQuickItem& item);

    void Tap(QPointF position);
    /// Taps the item where nothing else covers it, trying spots across its middle; false when
    /// no spot of it can be tapped.
    bool TapUncovered(const QQuickItem& item);
    // These fail the test when their target is missing, hidden or covered.
    void Tap(const QQuickItem* item);
    void TapText(std::string_view text);
    void TapTerm(std::string_view term);
    void LongPress(const QQuickItem* item, double seconds = 1);

    /// Rests at the end before it lifts, unless it is to fling.
    void Drag(QPointF from, QPointF to, double seconds = 0.3, bool fling = false);
    /// Positive notches turn the wheel away from the player.
    void Wheel(QPointF position, int notches);
    void PressBack() { PressKey(Qt::Key_Escape); }
    void PressKey(Qt::Key key);
    /// Types into the field that has the cursor.
    void Type(std::string_view text);

    // The pieces of a gesture. They run no frames.
    void FingerDown(QPointF position);
    void FingerMove(QPointF position);
    void FingerUp();

protected:
    void AfterFrame() override;

private:
    /// A hidden window does not do this by itself. Null without a map.
    LabelCanvas* DrawLabels();
    bool Reach(const QQuickItem* item);
    void SendMouse(int type, Qt::MouseButton button, Qt::MouseButtons held);
    void SendKey(int key, const QString& text);

    QPointF fingerPosition;
};

}  // namespace vusk::test

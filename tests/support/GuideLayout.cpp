#include "tests/support/GuideLayout.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QRegularExpression>
#include <algorithm>

#include "platform/toolkit/Items.h"
#include "platform/toolkit/Stage.h"
#include "tests/support/ScreenDriver.h"
#include "tutorial/UISnapTarget.h"
#include "tutorial/overlay/TutorialOverlay.h"
#include "tutorial/overlay/TutorialPointers.h"

namespace vusk::test {
namespace {

/// Rounding of the frame's edge, where the tip touches it, and of a text's edge, where the
/// letters leave some room.
constexpr double Slack = 2;
constexpr double TextSlack = 4;
/// Where no place beside the target is free, as in a panel whose slots lie under its heading,
/// the arrow may stand on the heading: of a line that it crosses, the player still reads the
/// rest. A control's caption and a popup's text are read whole: the corner of the arrow's box
/// may graze a letter's edge of them, no more.
constexpr double HiddenHeadingShare = 1.0 / 3;
constexpr double HiddenCaptionShare = 1.0 / 10;
/// Larger pictures are backgrounds and glows, not icons; larger controls are backdrops.
constexpr double IconShare = 0.02;
constexpr double ControlShare = 0.4;

QRectF Shrunk(const QRectF& rect) {
    return rect.adjusted(Slack, Slack, -Slack, -Slack);
}

/// The part of a text item that its letters cover, on the canvas.
QRectF LettersOnCanvas(const QQuickItem& item) {
    return CanvasRectOf(item, LettersOf(item));
}

/// A control that is no backdrop: the arrow would read as pointing at it.
bool IsSmallControl(const QQuickItem& item, const QRectF& screen) {
    const QRectF bounds = CanvasRectOf(item, item.boundingRect());
    return IsControl(item) &&
           bounds.width() * bounds.height() < ControlShare * screen.width() * screen.height();
}

/// A text on a button, a tab or a slot, rather than a panel's heading.
bool IsCaption(const QQuickItem& item, const QRectF& screen) {
    for (const QQuickItem* above = item.parentItem(); above; above = above->parentItem())
        if (IsSmallControl(*above, screen)) return true;
    return false;
}

std::string Describe(const QRectF& rect) {
    return fmt::format("({:.0f}, {:.0f}, {:.0f} x {:.0f})", rect.x(), rect.y(), rect.width(),
                       rect.height());
}

/// A text as the player reads it, without the game's tags.
QString ReadText(const QQuickItem& item) {
    static const QRegularExpression tag("<[^>]*>");
    return item.property("text").toString().remove(tag).simplified();
}

}  // namespace

void ExpectGuideLeavesItsTargetClear(ScreenDriver& game, std::string_view where) {
    SCOPED_TRACE(std::string(where));
    auto* pointer = qobject_cast<UISnapTo*>(game.FindItem("tutorialPointer"));
    QQuickItem* arrow = game.FindItem("tutorialArrow");
    const QQuickItem* card = game.FindItem("tutorialCard");
    const QRectF screen = game.GetStage().Canvas().boundingRect();
    const UISnapTarget* target = pointer ? UISnapTarget::Get(pointer->targetId) : nullptr;

    QRectF frame;
    QRectF reach;
    if (target && arrow) {
        const QRectF bounds = target->Bounds();
        frame = bounds.isEmpty() ? QRectF(bounds.center() - QPointF(105, 105), QSizeF(210, 210))
                                 : bounds;
        reach = CanvasRectOf(*arrow, arrow->boundingRect());
        EXPECT_FALSE(Shrunk(reach).intersects(frame))
            << "The arrow " << Describe(reach) << " lies over its target " << Describe(frame);
        EXPECT_TRUE(screen.adjusted(-Slack, -Slack, Slack, Slack).contains(reach))
            << "The arrow " << Describe(reach) << " leaves the screen";

        const QQuickItem* marked = target->size().isEmpty() ? target->parentItem() : target;
        const bool isOnPopup = game.GetStage().GetLayer(Layer::Popups).isAncestorOf(marked);
        const QQuickItem* overlay = FindAbove<TutorialOverlay>(*arrow);
        for (const QQuickItem* item : game.DrawnItems()) {
            if (!item->inherits("QQuickText") || overlay->isAncestorOf(item)) continue;
            if (isOnPopup && !game.GetStage().GetLayer(Layer::Popups).isAncestorOf(item)) continue;
            const QRectF letters = LettersOnCanvas(*item);
            const QRectF hidden =
                reach.adjusted(TextSlack, TextSlack, -TextSlack, -TextSlack).intersected(letters);
            const double allowed =
                letters.width() *
                (isOnPopup || IsCaption(*item, screen) ? HiddenCaptionShare : HiddenHeadingShare);
            EXPECT_TRUE(hidden.isEmpty() || hidden.width() <= allowed)
                << "The arrow " << Describe(reach) << " hides the text \""
                << item->property("text").toString().toStdString() << "\" " << Describe(letters);
        }
        // Nor does it lie on another control, such as the next slot or button: it would read as
        // pointing at that one. Half on each of two, it reads as standing between them.
        for (const QQuickItem* item : game.DrawnItems()) {
            if (!IsSmallControl(*item, screen) || overlay->isAncestorOf(item)) continue;
            if (item->isAncestorOf(marked) || marked->isAncestorOf(item)) continue;
            if (isOnPopup && !game.GetStage().GetLayer(Layer::Popups).isAncestorOf(item)) continue;
            const QRectF control = CanvasRectOf(*item, item->boundingRect());
            const QRectF hidden = reach.intersected(control);
            EXPECT_LE(hidden.width() * hidden.height(), reach.width() * reach.height() / 2)
                << "The arrow " << Describe(reach) << " lies on the control "
                << item->metaObject()->className() << " \"" << item->objectName().toStdString()
                << "\" " << Describe(control);
        }
        // Nor an icon beside the target, such as the coin of a reward; the map's markers aside.
        const Stage& stage = game.GetStage();
        for (const QQuickItem* item : game.DrawnItems()) {
            if (!item->inherits("vusk::Picture") || overlay->isAncestorOf(item)) continue;
            if (item->isAncestorOf(marked) || marked->isAncestorOf(item)) continue;
            if (!isOnPopup || !stage.GetLayer(Layer::Popups).isAncestorOf(item)) continue;
            const QRectF icon = CanvasRectOf(*item, item->boundingRect());
            if (icon.isEmpty() ||
                icon.width() * icon.height() >= IconShare * screen.width() * screen.height())
                continue;
            const QRectF hidden = reach.intersected(icon);
            EXPECT_LT(hidden.width() * hidden.height(), icon.width() * icon.height() / 4)
                << "The arrow " << Describe(reach) << " hides the icon \""
                << item->property("sprite").toString().toStdString() << "\" " << Describe(icon);
        }
    }
    if (!card) return;
    const QRectF face = CanvasRectOf(*card, card->boundingRect());
    if (!frame.isEmpty()) {
        EXPECT_FALSE(Shrunk(face).intersects(frame)) << "The card hides the target";
        EXPECT_FALSE(Shrunk(face).intersects(reach)) << "The card hides the arrow";
    }
    for (const QRectF& area : TutorialKeepClear::DrawnAreas())
        EXPECT_FALSE(Shrunk(face).intersects(area))
            << "The card " << Describe(face) << " hides " << Describe(area);
}

void ExpectGuideNamesItsTarget(ScreenDriver& game, std::string_view where) {
    SCOPED_TRACE(std::string(where));
    auto* pointer = qobject_cast<UISnapTo*>(game.FindItem("tutorialPointer"));
    const QQuickItem* card = game.FindItem("tutorialCard");
    const UISnapTarget* target = pointer ? UISnapTarget::Get(pointer->targetId) : nullptr;
    ASSERT_TRUE(target && card) << "The guide points at nothing or says nothing";
    const QQuickItem* marked = target->size().isEmpty() ? target->parentItem() : target;

    QString said;
    QStringList captions;
    for (const QQuickItem* item : game.DrawnItems()) {
        if (!item->inherits("QQuickText")) continue;
        if (card->isAncestorOf(item)) said += ReadText(*item) + ' ';
        else if (marked->isAncestorOf(item) && !ReadText(*item).isEmpty())
            captions << ReadText(*item);
    }
    ASSERT_FALSE(captions.isEmpty()) << "The guide's target has no caption";
    EXPECT_TRUE(std::ranges::any_of(
        captions,
        [&](const QString& caption) { return said.contains(caption, Qt::CaseInsensitive); }))
        << "The guide says \"" << said.toStdString() << "\" and its target reads \""
        << captions.join(" | ").toStdString() << '"';
}

}  // namespace vusk::test

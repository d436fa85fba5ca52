/*
 * Shows a context menu alone on a test stage and follows it through opening, closing and
 * reopening.
 */
#include <gtest/gtest.h>

#include "platform/toolkit/Items.h"
#include "screens/panels/MainCommandsContextMenu.h"
#include "tests/support/TestStage.h"

namespace vusk {

namespace {

TEST(ContextMenuTest, SlidesUpByItsHeightAndCanBeReopenedWhileItCloses) {
    test::TestStage stage;
    auto& menu = stage.Show<MainCommandsContextMenu>(R"(MainCommandsContextMenu {
        y: 1000; width: 400; height: 300; visible: false
        rectAnimationContainer: Item {}
    })");
    auto* content = menu.property("rectAnimationContainer").value<QQuickItem*>();
    // A QML property holds the item without drawing it, so it needs a parent in the scene.
    content->setParentItem(&menu);

    menu.ToggleShowDismiss();
    stage.Run(0.3);
    // From 1000 up by the height of 300 gives 700.
    EXPECT_DOUBLE_EQ(CanvasCentreOf(*content).y(), 700);

    // Reopened after 0.1 seconds, while still closing.
    menu.Dismiss(true);
    stage.Run(0.1);
    menu.Show();
    stage.Run(0.3);
    EXPECT_TRUE(menu.isVisible());

    menu.ToggleShowDismiss();
    stage.Run(0.3);
    EXPECT_FALSE(menu.isVisible());
}

}  // namespace

}  // namespace vusk

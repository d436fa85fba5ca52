/*
 * Draws the building blocks of the interface and a row of popups at a small and a tall screen
 * size, and saves screenshots of them. Both tests lay out the same page of sample controls; the
 * second stacks popups over it and closes them with the back key. Apart from one pixel and a few
 * texts, what fails a test is an error in the log, so a control that cannot be built is noticed
 * even if nobody looks at the pictures.
 */
#include <gmock/gmock.h>

#include "platform/toolkit/Localization.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestStage.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/VuskPopup.h"

namespace vusk::test {
namespace {

// QML text that is only parsed when a test shows it, so a mistake in it appears at run time and
// not when compiling. The ids are tied together within the text: `tabButtons`, for example, lists
// `first`, `second` and `third`, and renaming a pill means changing that list too. A closing
// parenthesis directly followed by a double quote would end the raw string early.
constexpr std::string_view Controls = R"(Page {
    title: "Dialogs/ResourcesTitle"
    trailing: Chip { sprite: "currencies/coins"; text: "12.5K"; size: 42; fill: Theme.paper }

    ScrollList {
        anchors.fill: parent
        TabMenu {
            Layout.fillWidth: true
            implicitHeight: tabs.height
            tabButtons: [first, second, third]
            TabBar {
                id: tabs
                width: parent.width
                TabPill { id: first; term: "Common/Coins"; symbol: "cart" }
                TabPill { id: second; term: "Common/Emeralds"; symbol: "trophy"
                          Badge { x: parent.width - 110; text: "3" } }
                TabPill { id: third; term: "Common/ChallengePoints"; sprite: "currencies/cp" }
            }
        }
        ButtonRow {
            SecondaryButton { term: "Common/Cancel" }
            PrimaryButton { text: "250"; sprite: "currencies/emeralds" }
            DangerButton { term: "Common/ChallengePoints" }
        }
        ButtonRow {
            ChunkyButton { text: "Pressed"; pressed: true }
            PrimaryButton { text: "Locked"; icon: "lock"; interactable: false }
            RoundButton { icon: "settings" }
            RoundButton { sprite: "rewards/trophy"; color: Theme.gold }
        }
        Card {
            ListRow { icon: "music-note"; term: "Common/Coins"; Toggle {} }
            Divider {}
            ListRow { sprite: "units/fire_engine"; term: "Common/Tickets"
                      detail: "Dialogs/ResourcesTickets"; Toggle { isLeft: true } }
            Bar { amount: 0.6; label.text: "6 / 10" }
            Bar { amount: 0.02; color: Theme.rescue }
            RowLayout {
                Chip { text: "Level 3"; icon: "star" }
                Chip { text: "New"; fill: Theme.danger }
                Chip { text: "VIP"; fill: Theme.gold }
                GameText { markup: '<color=#E53935>Hot</color> <sprite name="EM"> 5 ' +
                                   '<size=70%>small</size> <sprite name="Clock_01_Outline">2m' }
            }
            ButtonRow {
                TextBox { placeholder: "Common/Tickets" }
                Dropdown { options: ["Daily", "Weekly"] }
            }
        }
        Card {
            Row {
                spacing: 24
                Spinner { width: 130; height: 130 }
                RadialFill { width: 130; height: 130; amount: 0.7; color: Theme.fire; trackColor: Theme.line }
                Dissolve { width: 130; height: 130; sprite: "world/siren"; effectFactor: 0.45 }
                AngledGradient { width: 130; height: 130; radius: 30; angle: 45; color: Theme.gold; endColor: Theme.fire }
                Glow { width: 130; height: 130; rays: 10; color: Theme.gold }
                SkewedImage { width: 130; height: 130; sprite: "buildings/hospital"; color: "#80000000"; skewX: 20 }
            }
        }
    }

    Sheet {
        OptionButtons {
            Layout.fillWidth: true
            implicitHeight: options.height
            backgroundOptions: [yes.button, no.button]
            foregroundOptions: [yes.selection, no.selection]
            TabBar {
                id: options
                width: parent.width
                OptionPill { id: yes; term: "Common/Yes" }
                OptionPill { id: no; term: "Common/No" }
            }
        }
        ScrollStrip {
            Repeater { model: 8; Icon { size: 140; sprite: "units/ambulance" } }
        }
    }
})";

TEST(GalleryTest, DrawsEveryPieceOnSmallAndTallScreens) {
    for (const QSize size : {QSize(450, 800), QSize(1080, 2340)}) {
        // Each size gets a stage of its own, so nothing laid out for the small screen carries over
        // to the tall one.
        TestStage stage(size);
        stage.Show(Controls);
        stage.Run(0.5);
        // The width keeps the files of the two sizes apart: gallery-450 and gallery-1080.
        const QImage shot = stage.Screenshot(fmt::format("gallery-{}", size.width()));
        // A point just inside the top left corner, which must have the same colour at both sizes.
        EXPECT_EQ(shot.pixelColor(2, 2), QColor("#1E6FE0"));
        // "Your resources" does not occur in the markup, so it proves that a term was translated,
        // while "6 / 10" is a literal label.
        EXPECT_THAT(stage.VisibleTexts(), testing::IsSupersetOf({"Your resources", "6 / 10"}));
    }
    EXPECT_THAT(LogCapture::Errors(), testing::IsEmpty());
}

TEST(GalleryTest, DrawsTheQueuedPopupsOneAfterAnother) {
    // Pairs a language with a size instead of trying all four combinations: English on the small
    // screen, German on the tall one.
    for (const auto& [language, size] :
         {std::pair("English", QSize(450, 800)), std::pair("German", QSize(1080, 2340))}) {
        TestStage stage(size);
        // Set before anything is shown, so that the page and the popups come up in this language.
        Localization::SetCurrentLanguage(language);
        stage.Show(Controls);
        auto& popups = stage.Get<PopupHelper>();
        const auto names = {"PopupResourcesHelp", "PopupConfirmProgressionReroll",
                            "PopupConfirmChallengeReroll", "PopupDiskSpaceLow",
                            "PopupGenericNotice"};
        // All are requested before any time passes, so they form a queue in the order of the list.
        for (const char* name : names) ASSERT_TRUE(popups.ShowPopupAndInject<VuskPopup>(name));

        // Relies on the popups appearing in the order in which they were requested; otherwise the
        // pictures would be saved under the wrong names.
        for (const char* name : names) {
            // Covers the hiding of the popup closed in the pass before as well as the appearance
            // of this one.
            stage.Run(0.5);
            ASSERT_TRUE(popups.IsAnyPopupVisible());
            stage.Screenshot(fmt::format("{}-{}", name, size.width()));
            stage.PressBack();
        }
        // The last back key is pressed at the end of the loop, so its popup still needs time to
        // leave.
        stage.Run(0.5);
        // Five popups and five presses: each press must have closed exactly one.
        EXPECT_FALSE(popups.IsAnyPopupVisible());
    }
    EXPECT_THAT(LogCapture::Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace vusk::test

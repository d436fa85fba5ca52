/*
 * Tests the basic controls one by one on a bare stage, without a game. Each test shows a snippet
 * of QML, subscribes to the control, acts on it by taps, keys or direct calls, and compares what
 * was reported with an expected list. Many expected lists are shorter than the list of actions,
 * because an action that changes nothing, or that a control must swallow, may not be reported. The
 * small components at the end are checked through static functions and need no stage.
 */
#include <gmock/gmock.h>

#include "platform/toolkit/Markup.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestStage.h"
#include "ui/kit/CanvasAids.h"
#include "ui/kit/InputField.h"
#include "ui/kit/OptionButtons.h"
#include "ui/kit/SlideToggle.h"
#include "ui/kit/TabMenu.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskDropdown.h"
#include "ui/kit/VuskText.h"
#include "ui/kit/VuskTween.h"
#include "ui/kit/WidgetAppVersion.h"

namespace vusk::test {
namespace {

using testing::ElementsAre;

// The fixture is itself the Owner that the tests hand over when they subscribe, and seen collects
// the reports in the order in which they arrive.
class ControlsTest : public testing::Test, public Owner {
protected:
    TestStage stage;
    std::vector<int> seen;
};

TEST_F(ControlsTest, ALongPressIsALongTapAndNoClick) {
    auto& button = stage.Show<VuskButton>(R"(ChunkyButton { text: "Go"; VuskButtonLongPress {} })");
    int clicks = 0;
    int longTaps = 0;
    button.AddOnClickListener(
        this, [&] { ++clicks; }, [&] { ++longTaps; });
    stage.Step();
    stage.LongPress(&button, 0.7);
    EXPECT_EQ(std::pair(clicks, longTaps), std::pair(1, 0));
    // Held for 2 s, the press raises the long taps to 1 and leaves the clicks at 1, so releasing
    // it adds no click. The press of 0.7 s before it still counted as a click.
    stage.LongPress(&button, 2);
    EXPECT_EQ(std::pair(clicks, longTaps), std::pair(1, 1));
    EXPECT_FALSE(LogCapture::Contains("No VuskButtonLongPress"));
}

TEST_F(ControlsTest, ASwitchedOffButtonTakesTheTapButDoesNotClick) {
    // Fills the stage beneath the other button. A tap that fell through the switched-off button
    // would land here and add a 0 to the list.
    auto& behind = stage.Show<VuskButton>("VuskButton { anchors.fill: parent }");
    auto& button = stage.Show<VuskButton>(R"(ChunkyButton { text: "Go" })");
    behind.AddOnClickListener(this, [&] { seen.push_back(0); });
    button.AddOnClickListener(this, [&] { seen.push_back(1); });
    stage.Step();
    // Runs the same check for both ways of switching a button off. Each pass switches it on again,
    // so the one click expected comes from the final tap.
    for (const auto set : {&VuskButton::SetButtonEnabled, &VuskButton::SetButtonInteractable}) {
        (button.*set)(false);
        stage.TapText("Go");
        (button.*set)(true);
    }
    stage.TapText("Go");
    EXPECT_THAT(seen, ElementsAre(1));
}

TEST_F(ControlsTest, OutsideTextIsNeverMarkup) {
    auto& text = stage.Show<VuskText>("GameText {}");
    const std::string name = R"(<img src="x.png"><color=red>A &amp; <sprite name="VIP">)";
    text.SetText(name);
    EXPECT_EQ(text.GetText(), name);
    // GetText returns the name as it was given, while the text item beneath holds a form without
    // any opening bracket, so nothing in the name can act as a tag.
    EXPECT_FALSE(text.childItems().first()->property("text").toString().contains('<'));
    // Known tags are translated and the line break becomes a br tag, while the unknown img tag is
    // escaped and stays readable as text.
    EXPECT_EQ(Markup::ToStyledText("<color=#FF0000><size=70%>a\n</size></color><img src=x>", 40),
              R"(<font color="#FF0000"><font size="1">a<br></font></font>&lt;img src=x&gt;)");
}

TEST_F(ControlsTest, ALineTooShortForItsTextIsSeenCut) {
    auto& text = stage.Show<VuskText>("GameText { width: 300 }");
    text.SetText("Short");
    stage.Step(2);
    EXPECT_THAT(stage.CutTexts(), testing::IsEmpty());
    // One long word offers no place to wrap, so it cannot fit into a width of 300 and must be
    // listed as cut.
    text.SetText("Rettungshubschrauberbereitschaftsleitstelle");
    stage.Step(2);
    EXPECT_THAT(stage.CutTexts(), ElementsAre("Rettungshubschrauberbereitschaftsleitstelle"));
}

TEST_F(ControlsTest, ATermFollowsTheLanguageUntilATextReplacesIt) {
    auto& text = stage.Show<VuskText>(R"(GameText { term: "Common/Coins" })");
    Localization::SetCurrentLanguage("German");
    EXPECT_EQ(text.GetText(), "Münzen");
    // Setting a text releases the term; otherwise the switch to English would replace the name
    // with the translation.
    text.SetText("Anna");
    Localization::SetCurrentLanguage("English");
    EXPECT_EQ(text.GetText(), "Anna");
}

TEST_F(ControlsTest, TypingStopsAtTheCharacterLimit) {
    auto& field = stage.Show<InputField>("TextBox {}");
    std::string submitted;
    field.OnSubmit.Subscribe(this, [&](const std::string& text) { submitted = text; });
    field.SetCharacterLimit(8);
    stage.Tap(&field);
    // The limit counts characters, not bytes: the first word has 8 characters, although its umlaut
    // takes two bytes in UTF-8. The space and the 12 are dropped.
    stage.Type("Löschzug 12");
    stage.PressKey(Qt::Key_Return);
    EXPECT_EQ(submitted, "Löschzug");
}

TEST_F(ControlsTest, ADropdownOpensAndReportsEachChange) {
    auto& dropdown = stage.Show<VuskDropdown>("Dropdown {}");
    dropdown.SetOptions({"Daily", "Weekly"});
    dropdown.AddListener<int>(this, [this](int index) { seen.push_back(index); });
    stage.Step();
    stage.TapText("Daily");
    stage.TapText("Weekly");
    // The list has closed again, since the option that was not chosen is no longer visible.
    EXPECT_THAT(stage.VisibleTexts(), ElementsAre("Weekly"));
    // A value outside the options clears the selection: Value becomes empty and the listener
    // receives the index -1, after the 1 from the tap on Weekly.
    dropdown.SetValue("Yearly");
    EXPECT_EQ(dropdown.Value(), "");
    EXPECT_THAT(seen, ElementsAre(1, -1));
}

TEST_F(ControlsTest, ATabSwitchLocksThreeFramesAndTheLastTabIsRemembered) {
    auto& menu = stage.Show<TabMenu>(R"(TabMenu {
        tabButtons: [coins, tickets]; tabPages: [first, second]
        TabBar { width: 1080
                 TabPill { id: coins; term: "Common/Coins" }
                 TabPill { id: tickets; term: "Common/Tickets" } }
        TabMenuContent { id: first; y: 300; GameText { text: "First" } }
        TabMenuContent { id: second; y: 300; GameText { text: "Second" } } })");
    menu.OnTabOpened.Subscribe(this, [this](int tab, bool) { seen.push_back(tab); });
    stage.Step(3);
    stage.TapText("Tickets");
    // Comes while the switch to Tickets still locks the menu, so it is ignored and the second page
    // stays open.
    stage.TapText("Coins");
    EXPECT_TRUE(stage.Sees("Second") && !stage.Sees("First"));

    menu.SetActive(false);
    menu.SetActive(true);
    menu.ForceChangeTo(0, false);
    menu.ForceChangeTo(7, false);
    EXPECT_FALSE(stage.Sees("Second") || stage.Sees("First"));
    // The first 1 is the tap on Tickets, the second is the remembered tab opening when the menu is
    // switched on again, and the 0 is the forced change. Index 7 has no tab: it hides both pages
    // and reports nothing.
    EXPECT_THAT(seen, ElementsAre(1, 1, 0));
}

TEST_F(ControlsTest, OptionsAndTogglesReportOnlyRealChanges) {
    auto& options = stage.Show<OptionButtons>(R"(OptionButtons {
        backgroundOptions: [yes.button, no.button]; foregroundOptions: [yes.selection, no.selection]
        TabBar { width: 1080
                 OptionPill { id: yes; term: "Common/Yes" }
                 OptionPill { id: no; term: "Common/No" } } })");
    auto& toggle = stage.Show<SlideToggle>("Toggle { y: 300 }");
    options.OnSelectedIndexChanged.Subscribe(this, [this](int index) { seen.push_back(index); });
    toggle.OnToggleChanged.Subscribe(this, [&] { seen.push_back(toggle.IsRight() ? 10 : 20); });
    stage.Step();
    stage.TapText("No");
    // Index 1 is already selected through the tap and the toggle already stands on the left, so
    // neither this call nor the next one reports. The tap on the toggle then moves it to the
    // right, which gives the 10.
    options.SetSelectedIndex(1);
    toggle.SetIsLeft(true);
    stage.Tap(&toggle);
    EXPECT_THAT(seen, ElementsAre(1, 10));
}

TEST_F(ControlsTest, AMoverPausesWithinEachLoopAndRestartsWhenEnabled) {
    QQuickItem& item = stage.Show(R"(Item { x: 100; DOLocalMoveX {
        from: 10; to: 50; delay: 0; loops: 2; appendInterval: 0.5; ease: Easing.Linear
        startBehaviour: VuskTween.WhenEnabled } })");
    FindBelow<VuskTween>(item)->OnSequenceComplete.Subscribe(this, [this] { seen.push_back(1); });
    const auto x = [&item] { return item.mapToItem(item.parentItem(), {}).x(); };
    // The offsets add to the item's own x of 100, so a loop runs from 110 to 150 in one second and
    // then rests for 0.5 s. At 0.5 s it is halfway, at 130; at 1.3 s it rests at 150; at 2.0 s it
    // is halfway through the second loop, at 130 again.
    for (const auto& [seconds, expected] : {std::pair(0.5, 130), {0.8, 150}, {0.7, 130}}) {
        stage.Run(seconds);
        EXPECT_NEAR(x(), expected, 0.1);
    }
    // Hiding breaks the sequence off and showing starts it anew at 110. Two loops of 1.5 s take 3
    // s, so 3.1 s complete the new run, and the broken one must not have reported.
    item.setVisible(false);
    item.setVisible(true);
    EXPECT_NEAR(x(), 110, 0.1);
    stage.Run(3.1);
    EXPECT_THAT(seen, ElementsAre(1));
}

TEST(SmallComponentsTest, TheScalerMatchesWidthOnSlimScreensAndHeightOnTablets) {
    // The ratio of width to height decides: 0.5625, 0.65625 and 0.75 give 0.5, 0.75 and 1 in even
    // steps, while the slim screen at about 0.486 gives 0.
    for (const auto& [screen, match] : {std::pair(QSizeF(1080, 2220), 0.0),
                                        {{1080, 1920}, 0.5},
                                        {{1260, 1920}, 0.75},
                                        {{1536, 2048}, 1}})
        EXPECT_NEAR(VuskCanvasScaler::MatchWidthOrHeight(screen), match, 1e-6);
}

TEST(SmallComponentsTest, TheVersionShowsItsBuildSmaller) {
    EXPECT_EQ(WidgetAppVersion::Describe("2.15.301"), "Version: 2.15 <size=70%>(301)");
    // Without a third number the build is shown as -1.
    EXPECT_EQ(WidgetAppVersion::Describe("2.15"), "Version: 2.15 <size=70%>(-1)");
}

}  // namespace
}  // namespace vusk::test

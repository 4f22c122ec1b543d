/*
 * Checks the built window from the outside: its geometry, tab order, list sorting, and how mouse
 * and keyboard input turn into events. Most tests start the menu with the recording bindings, send
 * input through QTest, and then compare the recorded events with an exact list. An exact list
 * catches a missing event, a doubled one and an unexpected one alike. The selected title is read
 * back through the host's listText, which is empty when nothing is selected.
 */
#include "menu_fixture.h"
#include "recorded_events.h"

#include <host/qt/list_box.h>
#include <host/qt/menu_window.h>
#include <launcher/catalogue.h>

#include <QKeyEvent>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MenuWindowAt96Dpi : public MenuFixture {
  protected:
    static void SetUpTestSuite() { startApplication({0, 0, 1024, 768, 96}); }
};

TEST_F(MenuWindowAt96Dpi, theWindowAndItsControlsAreBuiltAtFifteenTwipsPerPixel)
{
    start(recordingBindings);
    const QWidget& window = menu->window();
    // At 96 dots per inch a pixel is 1440 / 96 = 15 twips, so 540 by 380 pixels is 8100 by 5700
    // twips.
    EXPECT_EQ(window.size(), QSize(540, 380));
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "fixed size";
    EXPECT_EQ(window.windowTitle(), "Stakro Gallery");
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    struct Row {
        const char* name;
        QRect geometry;
    };
    // Each rectangle is x, y, width and height in pixels, relative to the control's parent widget.
    const Row rows[] = {
        {"proggy", {24, 112, 385, 225}},  {"Run", {431, 112, 91, 38}},     {"exit_btn", {432, 296, 91, 38}},
        {"register", {432, 176, 91, 37}}, {"contest", {431, 240, 91, 37}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(control(row.name).geometry(), row.geometry);
    }
}

TEST_F(MenuWindowAt96Dpi, tabCyclesThroughTheControlsInTabIndexOrderAndShiftTabCyclesBack)
{
    start(recordingBindings);
    ASSERT_EQ(focusedName(), "proggy") << "the list, first in tab order, has the focus when the window shows";

    std::vector<QString> forward;
    // Five presses for five controls, so the last one has to wrap round to the list. The focus
    // widget is looked up again for each press because the previous press moved it.
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward.push_back(focusedName());
    }
    EXPECT_EQ(forward, (std::vector<QString>{"Run", "exit_btn", "register", "contest", "proggy"}));

    std::vector<QString> backward;
    for (int i = 0; i < 5; ++i) {
        // Qt reports Shift+Tab as the separate key Backtab with the Shift modifier, so sending Tab
        // with Shift would not be the same event.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward.push_back(focusedName());
    }
    EXPECT_EQ(backward, (std::vector<QString>{"contest", "register", "exit_btn", "Run", "proggy"}));
}

TEST_F(MenuWindowAt96Dpi, afterLoadTheListShowsEveryTitleFromTheTopWithNoneSelected)
{
    start(recordingBindings);
    const host::qt::ListBox& list = menu->window().list();
    // Stops the test on a wrong count, since the lines below read the first item.
    ASSERT_EQ(list.count(), static_cast<int>(launcher::catalogueSize));
    EXPECT_EQ(list.item(0)->text(), "3D Sumpway");
    // itemAt takes viewport coordinates; a point just inside the top left corner hits the first
    // item only while the list is not scrolled down.
    EXPECT_EQ(list.itemAt(1, 1), list.item(0)) << "the first item is the one shown at the top";
    EXPECT_TRUE(list.selectedItems().isEmpty());
    EXPECT_TRUE(menu->host().listText().empty());

    // Coming back into the list with the keyboard selects nothing either.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(focusedName(), "proggy");
    EXPECT_TRUE(list.selectedItems().isEmpty());
    EXPECT_TRUE(menu->host().listText().empty());
}

TEST_F(MenuWindowAt96Dpi, theListKeepsItsItemsInTheSharedOrderNotTheLocalesOne)
{
    start({}); // no Load: the list starts empty
    for (const char16_t* text :
         {u"Zed", u"Stakroflow", u"b", u"\u00c9mile", u"apple", u"Stakro Go", u"B", u"ab", u"a c", u"A"})
        menu->host().addListItem(text);

    // Some pairs were added in the opposite order, such as b before B and apple before A, so
    // insertion order cannot give the expected result. The accented capital is code 201, above z
    // at 122, and therefore comes last, after Zed.
    std::vector<QString> shown;
    for (int row = 0; row < menu->window().list().count(); ++row)
        shown.push_back(menu->window().list().item(row)->text());
    // A space sorts before a letter, ASCII case is ignored (upper case first
    // between equals), and other characters compare by their code.
    EXPECT_EQ(shown, (std::vector<QString>{"A", "a c", "ab", "apple", "B", "b", "Stakro Go", "Stakroflow", "Zed",
                                           QString::fromUtf16(u"\u00c9mile")}));
}

TEST_F(MenuWindowAt96Dpi, aSingleClickOnlySelectsAndARightDoubleClickRaisesNothing)
{
    start(recordingBindings);
    clickItem("Velmor");
    EXPECT_EQ(menu->host().listText(), u"Velmor");

    host::qt::ListBox& list = menu->window().list();
    const QPoint zelkro = list.visualItemRect(&item("Zelkro")).center();
    QTest::mouseClick(list.viewport(), Qt::RightButton, {}, zelkro);
    QTest::mouseDClick(list.viewport(), Qt::RightButton, {}, zelkro);
    // Covers the left click as well: it changed the selection above without raising an event.
    EXPECT_TRUE(recordedEvents().empty());
}

TEST_F(MenuWindowAt96Dpi, aDoubleClickOnAnItemRaisesDblClickOnceWithThatItemSelected)
{
    start(recordingBindings);
    // Selects another title first, so the text in the event must come from the item that is
    // double-clicked. The helper sends a single click and then the double-click, and only one
    // event may result.
    clickItem("Glimbo");
    doubleClickItem("3D Vortle");
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{"DblClick proggy: 3D Vortle"});
}

TEST_F(MenuWindowAt96Dpi, enterOrSpaceOnAFocusedButtonPressesIt)
{
    start(recordingBindings);
    // The selection has to survive the focus moving to the buttons, because each expected event
    // ends with this title.
    clickItem("HoKro");
    struct Row {
        const char* button;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // Return is the main key and Enter the one on the keypad, which Qt delivers with the keypad
    // modifier; both have to work.
    const Row rows[] = {
        {"Run", Qt::Key_Return, Qt::NoModifier},         {"Run", Qt::Key_Enter, Qt::KeypadModifier},
        {"Run", Qt::Key_Space, Qt::NoModifier},          {"register", Qt::Key_Return, Qt::NoModifier},
        {"contest", Qt::Key_Space, Qt::NoModifier},      {"exit_btn", Qt::Key_Return, Qt::NoModifier},
        {"exit_btn", Qt::Key_Enter, Qt::KeypadModifier},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.button) + " key " + std::to_string(row.key));
        // Emptied for each row, so the one-element comparison counts the presses of that row
        // alone.
        recordedEvents().clear();
        control(row.button).setFocus(Qt::TabFocusReason);
        QTest::keyClick(&control(row.button), row.key, row.modifiers);
        EXPECT_EQ(recordedEvents(), std::vector<std::string>{"Click " + std::string(row.button) + ": HoKro"});
    }
}

TEST_F(MenuWindowAt96Dpi, holdingEnterDownOnAButtonPressesItOnce)
{
    start(recordingBindings);
    QWidget& run = control("Run");
    run.setFocus(Qt::TabFocusReason);
    // One real press followed by three auto-repeats, as a held key produces them. The events are
    // built by hand because keyClick would send a release after each press.
    for (const bool autoRepeat : {false, true, true, true}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(&run, &press);
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&run, &release);
    // Compared after the release, so a second press triggered by letting go would show up too.
    // Nothing follows the colon because no title is selected.
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{"Click Run: "});
}

TEST_F(MenuWindowAt96Dpi, homeAndEndSelectTheFirstAndLastTitleWhereNoneWasSelected)
{
    struct Case {
        Qt::Key key;
        const char16_t* selected;
    };
    // Each key gets a newly started menu; otherwise End would begin from the title that Home had
    // selected.
    for (const Case& c : {Case{Qt::Key_Home, u"3D Sumpway"}, Case{Qt::Key_End, u"Zelkro"}}) {
        SCOPED_TRACE(c.key);
        start(recordingBindings);
        ASSERT_EQ(focusedName(), "proggy");
        QTest::keyClick(&menu->window().list(), c.key);
        EXPECT_EQ(menu->host().listText(), c.selected);
        EXPECT_TRUE(recordedEvents().empty());
    }
}

TEST_F(MenuWindowAt96Dpi, enterAndEscInTheListDoNothing)
{
    start(recordingBindings);
    clickItem("Ovikro");
    host::qt::ListBox& list = menu->window().list();
    ASSERT_EQ(focusedName(), "proggy");
    // An Enter that reached a button, or an Esc that acted as exit, would leave a recorded event
    // or hide the window, and both are checked below.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(&list, key);
    EXPECT_TRUE(recordedEvents().empty());
    EXPECT_EQ(menu->host().listText(), u"Ovikro");
    EXPECT_TRUE(menu->window().isVisible());
    EXPECT_EQ(focusedName(), "proggy");
}

} // namespace

/*
 * Checks the stored window description and the table of event bindings as plain data; no host is
 * built and no handler runs. The layout test compares each control with the window and with the
 * others, in twips measured from the window's top-left corner. The last test looks up handlers by
 * object name and event, which ties the names in the description to the functions they start.
 */
#include <launcher/mainmenus.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using launcher::ControlKind;
using launcher::EventKind;
using launcher::Mainmenus;

TEST(MainmenusDescription, windowIsABorderlessPictureSizedPanel)
{
    EXPECT_EQ(Mainmenus.name, "Mainmenus");
    EXPECT_EQ(Mainmenus.caption, u"Stakro Gallery");
    // 540 pixels at 15 twips make 8100, and 380 make 5700: the size of the background picture at
    // 96 dpi.
    EXPECT_EQ(Mainmenus.width, 540 * 15);
    EXPECT_EQ(Mainmenus.height, 380 * 15);
    EXPECT_EQ(Mainmenus.borderStyle, launcher::BorderStyle::None);
    EXPECT_FALSE(Mainmenus.maxButton);
    EXPECT_FALSE(Mainmenus.minButton);
    EXPECT_FALSE(Mainmenus.showInTaskbar);
    EXPECT_FALSE(Mainmenus.picture.empty());
}

TEST(MainmenusDescription, controlsStandInsideTheWindowWithoutOverlapping)
{
    const auto& controls = Mainmenus.controls;
    for (const auto& a : controls) {
        SCOPED_TRACE(std::string{a.name});
        EXPECT_GE(a.left, 0);
        EXPECT_GE(a.top, 0);
        EXPECT_LE(a.left + a.width, Mainmenus.width);
        EXPECT_LE(a.top + a.height, Mainmenus.height);
        EXPECT_EQ(a.sorted, a.kind == ControlKind::ListBox);
        EXPECT_EQ(a.caption.find(u'&'), std::u16string_view::npos) << "no access keys";
        for (const auto& b : controls) {
            // Compared by address, because a control would otherwise be found to overlap itself.
            if (&a == &b)
                continue;
            // Two boxes are apart when one ends at or before the other's start on either axis, so
            // touching edges are allowed.
            const bool apart = a.left + a.width <= b.left || b.left + b.width <= a.left || a.top + a.height <= b.top ||
                               b.top + b.height <= a.top;
            EXPECT_TRUE(apart) << "overlaps " << b.name;
        }
    }
}

TEST(MainmenusDescription, tabOrderRunsListThenRunExitRegisterContest)
{
    // A copy, since the description is const and sorting reorders the array.
    auto controls = Mainmenus.controls;
    std::sort(controls.begin(), controls.end(), [](const auto& a, const auto& b) { return a.tabIndex < b.tabIndex; });
    std::string order;
    for (const auto& control : controls)
        order += std::string{control.name} + " ";
    EXPECT_EQ(order, "proggy Run exit_btn register contest ");
    EXPECT_EQ(controls[0].kind, ControlKind::ListBox);
    EXPECT_EQ(controls[2].caption, u"Exit");
    EXPECT_EQ(controls[4].caption, u"Stakro Contest");
}

TEST(MainmenusDescription, exactlySixEventsAreBound)
{
    struct Case {
        std::string_view object;
        EventKind event;
        launcher::Handler expected;
    };
    // The last three rows check that a binding holds for the exact pair: proggy answers a
    // double-click but has no handler for a click.
    const Case cases[] = {
        {"Mainmenus", EventKind::Load, &launcher::mainmenusLoad},
        {"Run", EventKind::Click, &launcher::launchRoutine},
        {"proggy", EventKind::DblClick, &launcher::launchRoutine},
        {"register", EventKind::Click, &launcher::registerClick},
        {"contest", EventKind::Click, &launcher::contestClick},
        {"exit_btn", EventKind::Click, &launcher::exitBtnClick},
        {"proggy", EventKind::Click, nullptr},
        {"Run", EventKind::DblClick, nullptr},
        {"Mainmenus", EventKind::Click, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string{c.object});
        EXPECT_EQ(launcher::handlerFor(launcher::MainmenusBindings, c.object, c.event), c.expected);
    }
}

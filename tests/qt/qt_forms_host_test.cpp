/*
 * Checks the host's twip measurements, window placement and list text against the real window at
 * 96 dots per inch, where one pixel is 15 twips.
 */
#include "menu_fixture.h"

#include <host/qt/list_box.h>
#include <host/qt/menu_window.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

class QtFormsHostAt96Dpi : public MenuFixture {
  protected:
    static void SetUpTestSuite() { startApplication({0, 0, 1024, 768, 96}); }
};

TEST_F(QtFormsHostAt96Dpi, theWholeScreenAndTheBuiltWindowAreReportedInTwips)
{
    start({});
    EXPECT_EQ(menu->host().screenWidth(), 1024 * 15);
    EXPECT_EQ(menu->host().screenHeight(), 768 * 15);
    EXPECT_EQ(menu->host().windowWidth(), 8100);
    EXPECT_EQ(menu->host().windowHeight(), 5700);
}

TEST_F(QtFormsHostAt96Dpi, theWindowIsPlacedAtTheNearestPixelNeverClamped)
{
    start({});
    struct Row {
        std::int32_t twips;
        int pixels;
    };
    // 7 / 15 is 0.47 and gives 0, while 8 / 15 is 0.53 and gives 1; negatives mirror this. 20000
    // gives 1333, beyond the 1024-pixel screen, and must be kept.
    const Row rows[] = {
        {3630, 242}, {0, 0}, {7, 0}, {8, 1}, {-210, -14}, {-8, -1}, {20000, 1333},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.twips);
        menu->host().setWindowLeft(row.twips);
        // Fifteen twips more is exactly one pixel, so swapped left and top values would fail.
        menu->host().setWindowTop(row.twips + 15);
        EXPECT_EQ(menu->window().pos(), QPoint(row.pixels, row.pixels + 1));
    }
}

TEST_F(QtFormsHostAt96Dpi, theListTextIsTheSelectedItemsTextExactlyAsAdded)
{
    start({});
    // Covers an apostrophe, non-ASCII letters, outer spaces and a character that needs two UTF-16
    // units.
    const std::u16string texts[] = {u"Quillon Crown '97", u"\u00c9t\u00e9 \u2603", u"  padded  ", u"\U0001f3ae"};
    for (const std::u16string& text : texts)
        menu->host().addListItem(text);
    for (const std::u16string& text : texts) {
        SCOPED_TRACE(QString::fromStdU16String(text).toStdString());
        clickItem(QString::fromStdU16String(text));
        EXPECT_EQ(menu->host().listText(), text);
    }
}

} // namespace

/*
 * Checks what the Load handler asks of the host: place the window, then fill the list. The first
 * test fixes the exact call order, and the second relies on it when it picks the two placement
 * calls by position. A screen is given as width, height and twips per pixel, and the window
 * measures 8100 by 5700 twips. An error here ends the program, whereas a failed click leaves the
 * menu running.
 */
#include <launcher/catalogue.h>
#include <launcher/mainmenus.h>

#include <host/common/text.h>
#include <host/recording/recording_host.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using host::RecordingHost;
using launcher::EventKind;

TEST(Load, placesLeftThenTopThenAddsTheTitlesInCatalogueOrder)
{
    RecordingHost host;
    host.raise("Mainmenus", EventKind::Load);

    // The default screen gives 750 both ways, which fits 640 by 480 pixels at 15 twips: (9600 -
    // 8100) / 2 and (7200 - 5700) / 2.
    std::vector<std::string> expected = {"screenWidth",  "windowWidth",  "setWindowLeft 750",
                                         "screenHeight", "windowHeight", "setWindowTop 750"};
    for (const auto& entry : launcher::Catalogue)
        expected.push_back("addListItem " + host::toUtf8(entry.title));
    EXPECT_EQ(host.calls(), expected);
    EXPECT_TRUE(host.reports().empty());
    EXPECT_FALSE(host.ended());
}

TEST(Load, centresByRoundingHalfToEvenThenHalvingTowardZero)
{
    struct Case {
        const char* name;
        RecordingHost::Screen screen;
        int left;
        int top;
    };
    // One pixel too narrow gives a difference of -15, and halving toward zero makes that -7, not
    // -8. A negative position is kept, not raised to 0, so a window larger than the screen hangs
    // over both edges.
    const Case cases[] = {
        {"640x480", {640, 480, 15}, 750, 750},
        {"one pixel wider and taller", {541, 381, 15}, 7, 7},
        {"one pixel narrower and shorter", {539, 379, 15}, -7, -7},
        {"smaller than the window", {512, 342, 15}, -210, -285},
        {"exactly the window", {540, 380, 15}, 0, 0},
        {"1920x1080", {1920, 1080, 15}, 10350, 5250},
        // 675x475 pixels at 12 twips per pixel is still 8100x5700 twips.
        {"12 twips per pixel, 1024x768", {1024, 768, 12}, 2094, 1758},
        {"12 twips per pixel, odd", {676, 476, 12}, 6, 6},
        // At one twip per pixel the screen can differ by half a twip: the
        // difference is rounded before it is halved.
        {"difference 3.5 rounds to 4", {8103.5, 5700, 1}, 2, 0},
        {"difference -3.5 rounds to -4", {8096.5, 5700, 1}, -2, 0},
        {"difference 1.5 rounds to 2", {8101.5, 5701.5, 1}, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingHost host(c.screen);
        host.raise("Mainmenus", EventKind::Load);
        ASSERT_GE(host.calls().size(), 6u);
        EXPECT_EQ(host.calls()[2], "setWindowLeft " + std::to_string(c.left));
        EXPECT_EQ(host.calls()[5], "setWindowTop " + std::to_string(c.top));
    }
}

TEST(Load, aScreenTooLargeToPlaceIsReportedAndEndsTheProgram)
{
    // 1e12 pixels at 15 twips is 1.5e13 twips, far beyond the 32-bit range of Twips.
    RecordingHost host({1e12, 480, 15});
    host.raise("Mainmenus", EventKind::Load);
    ASSERT_EQ(host.reports().size(), 1u);
    EXPECT_TRUE(host.ended());
    EXPECT_EQ(host.calls().back(), "windowWidth") << "nothing is placed or added after the error";
    host.raise("Run", EventKind::Click);
    EXPECT_EQ(host.calls().back(), "windowWidth") << "no event is raised after the program ended";
}

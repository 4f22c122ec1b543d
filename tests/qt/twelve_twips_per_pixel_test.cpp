/*
 * Checks the menu's geometry, placement and painting on a 120 dpi screen, where a pixel is 1440 /
 * 120 = 12 twips. Each test starts the menu with the recording handlers, then compares twips
 * reported by the host with device pixels measured on the Qt window.
 */
#include "menu_fixture.h"
#include "recorded_events.h"

#include <host/qt/menu_window.h>

#include <QImage>

#include <gtest/gtest.h>

namespace {

// 120 dpi, and the primary screen not at the desktop's origin.
class MenuAt120Dpi : public MenuFixture {
  protected:
    static void SetUpTestSuite() { startApplication({300, 200, 1024, 768, 120}); }
};

TEST_F(MenuAt120Dpi, theWindowAndItsControlsAreBuiltInDevicePixelsAtTwelveTwipsPerPixel)
{
    start(recordingBindings);
    const QWidget& window = menu->window();
    // 8100 x 5700 twips divided by 12.
    EXPECT_EQ(window.size(), QSize(675, 475));
    EXPECT_EQ(window.devicePixelRatio(), 1.0) << "Qt's scaling is off";

    struct Row {
        const char* name;
        QRect geometry;
    };
    // 5775 twips is 481.25 pixels, 570 twips 47.5: each to the nearest.
    const Row rows[] = {
        {"proggy", {30, 140, 481, 281}},   {"Run", {539, 140, 114, 48}},     {"exit_btn", {540, 370, 114, 48}},
        {"register", {540, 220, 114, 46}}, {"contest", {539, 300, 114, 46}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(control(row.name).geometry(), row.geometry);
    }
}

TEST_F(MenuAt120Dpi, theScreenIsReportedAndTheWindowPlacedFromThePrimaryScreensCorner)
{
    start(recordingBindings);
    EXPECT_EQ(menu->host().screenWidth(), 1024 * 12);
    EXPECT_EQ(menu->host().screenHeight(), 768 * 12);
    EXPECT_EQ(menu->host().windowWidth(), 8100);
    EXPECT_EQ(menu->host().windowHeight(), 5700);
    // Load centred it: (12288 - 8100) / 2 = 2094 twips, 174.5 pixels.
    EXPECT_EQ(menu->window().pos(), QPoint(300 + 175, 200 + 147));

    // -1200 twips is exactly -100 pixels, and 6 twips is half a pixel, which rounds up to 1. Both
    // count from the screen's corner at (300, 200).
    menu->host().setWindowLeft(-1200);
    menu->host().setWindowTop(6);
    EXPECT_EQ(menu->window().pos(), QPoint(300 - 100, 200 + 1));
}

TEST_F(MenuAt120Dpi, thePictureIsDrawnUnscaledAtTheTopLeftAndTheRestIsTheWindowsBackground)
{
    start(recordingBindings);
    // Both images get the same format so that copies can be compared directly.
    const QImage picture = QImage(":/pictures/title").convertToFormat(QImage::Format_RGB32);
    // Stretched by 120 / 96 = 1.25, the picture would fill the 675 x 475 window exactly, so the
    // bare margins checked below prove it is unscaled.
    ASSERT_EQ(picture.size(), QSize(540, 380));
    const QImage shown = menu->window().grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(675, 475));

    // Above the controls the picture shows pixel for pixel.
    const QRect aboveTheControls(0, 0, 540, 140);
    EXPECT_EQ(shown.copy(aboveTheControls), picture.copy(aboveTheControls));

    const QRgb background = menu->window().palette().color(QPalette::Window).rgb();
    // These strips avoid both picture and controls: right of the picture above the controls, below
    // the list's end at 140 + 281 = 421, and left of the list under the picture.
    for (const QRect& beyond : {QRect(540, 0, 135, 140), QRect(0, 421, 675, 54), QRect(0, 380, 30, 95)}) {
        SCOPED_TRACE(beyond.x());
        for (int y = beyond.top(); y <= beyond.bottom(); ++y)
            for (int x = beyond.left(); x <= beyond.right(); ++x)
                ASSERT_EQ(shown.pixel(x, y), background) << x << "," << y;
    }
}

} // namespace

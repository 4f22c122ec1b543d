/*
 * Derives a scale for each axis from the screen's logical dpi and divides twips by it to get
 * pixels.
 */
#include <host/qt/twips_per_pixel.h>

#include <QScreen>

#include <cmath>

namespace host::qt {

namespace {

constexpr double twipsPerInch = 1440;

int nearestPixel(double twips, double twipsPerPixel)
{
    // Halves round away from zero: at 15 twips per pixel, 100 twips become 7 pixels.
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}

} // namespace

TwipsPerPixel TwipsPerPixel::of(const QScreen& screen)
{
    return {twipsPerInch / screen.logicalDotsPerInchX(), twipsPerInch / screen.logicalDotsPerInchY()};
}

int TwipsPerPixel::pixelsAcross(double twips) const
{
    return nearestPixel(twips, across);
}

int TwipsPerPixel::pixelsDown(double twips) const
{
    return nearestPixel(twips, down);
}

} // namespace host::qt

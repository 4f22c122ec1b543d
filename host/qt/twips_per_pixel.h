#pragma once

class QScreen;

namespace host::qt {

// How many twips one pixel is, across and down: 1440 per logical inch, so 15
// at 96 dpi and 12 at 120 dpi.
struct TwipsPerPixel {
    double across;
    double down;

    [[nodiscard]] static TwipsPerPixel of(const QScreen& screen);

    // Twips to the nearest whole pixel.
    [[nodiscard]] int pixelsAcross(double twips) const;
    [[nodiscard]] int pixelsDown(double twips) const;
};

} // namespace host::qt

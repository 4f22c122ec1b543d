#include <launcher/catalogue.h>
#include <launcher/mainmenus.h>

#include <cmath>
#include <limits>

namespace launcher {

namespace {

// The offset that centres the window along one axis: the difference rounded
// to a 32-bit integer, half to even, then halved truncating toward zero (so
// 15 gives 7 and -15 gives -7). Nothing is clamped.
std::int32_t centredOffset(double screen, double window)
{
    const double rounded = std::nearbyint(screen - window); // half to even in the default mode
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() && rounded <= std::numeric_limits<std::int32_t>::max()))
        throw HostError("Overflow: the screen's size cannot be used to place the window.");
    return static_cast<std::int32_t>(rounded) / 2;
}

} // namespace

void mainmenusLoad(FormsHost& host)
{
    const double screenWidth = host.screenWidth();
    host.setWindowLeft(centredOffset(screenWidth, host.windowWidth()));
    const double screenHeight = host.screenHeight();
    host.setWindowTop(centredOffset(screenHeight, host.windowHeight()));
    for (const CatalogueEntry& entry : Catalogue)
        host.addListItem(entry.title);
}

} // namespace launcher

#include <host/qt/device_pixel_application.h>

#include <QByteArray>

#include <array>
#include <optional>

namespace host::qt {

namespace {

// Qt reads these once, while the application is constructed. The user's own
// scale factors would rescale our pixels too, so they are held off as well.
constexpr std::array scalingVariables = {"QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"};

} // namespace

std::unique_ptr<QApplication> makeDevicePixelApplication(int& argc, char** argv)
{
    std::array<std::optional<QByteArray>, scalingVariables.size()> saved;
    for (std::size_t i = 0; i < scalingVariables.size(); ++i) {
        if (qEnvironmentVariableIsSet(scalingVariables[i]))
            saved[i] = qgetenv(scalingVariables[i]);
        qunsetenv(scalingVariables[i]);
    }
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");

    auto application = std::make_unique<QApplication>(argc, argv);

    // Programs the menu launches inherit its environment.
    for (std::size_t i = 0; i < scalingVariables.size(); ++i) {
        if (saved[i])
            qputenv(scalingVariables[i], *saved[i]);
        else
            qunsetenv(scalingVariables[i]);
    }
    return application;
}

} // namespace host::qt

/*
 * Takes the menu from start to exit code. The application is made first because Menu needs it for
 * the screen and its widgets, and the event loop starts only if Load neither failed nor ended the
 * program.
 */
#include <host/run_menu.h>

#include <host/qt/device_pixel_application.h>
#include <host/qt/menu.h>

#include <QMessageBox>

#include <cstdlib>

namespace host {

namespace {

void showErrorBox(QWidget* window, const QString& caption, const QString& message)
{
    QMessageBox box(QMessageBox::Critical, caption, message, QMessageBox::Ok, window);
    box.exec();
}

} // namespace

int runMenu(int argc, char** argv, const launcher::WindowDescription& window,
            std::span<const launcher::EventBinding> bindings)
{
    const auto application = qt::makeDevicePixelApplication(argc, argv);
    qt::Menu menu(window, bindings, &showErrorBox);
    if (!menu.load())
        return EXIT_FAILURE;
    // An end during Load is no error, so load returned true.
    if (menu.ended())
        return EXIT_SUCCESS;
    menu.show();
    return QApplication::exec();
}

} // namespace host

/*
 * Answers the handlers' requests from the real window and screen. Sizes go out as pixels times
 * twips per pixel and positions come in as twips, rounded to pixels; list, folder and launch calls
 * are passed on to the objects that do the work.
 */
#include <host/qt/qt_forms_host.h>

#include <host/posix/program_launch.h>
#include <host/qt/list_box.h>
#include <host/qt/menu_window.h>
#include <host/qt/qt_text.h>

#include <QGuiApplication>
#include <QScreen>

#include <utility>

namespace host::qt {

namespace {

// The whole primary screen, the parts panels cover included.
QRect primaryScreen()
{
    return QGuiApplication::primaryScreen()->geometry();
}

} // namespace

QtFormsHost::QtFormsHost(MenuWindow& window, TwipsPerPixel scale, std::filesystem::path driveRoot)
    : window_(window), scale_(scale), directories_(std::move(driveRoot))
{
}

double QtFormsHost::screenWidth() const
{
    // At 15 twips per pixel, a screen 1920 pixels wide gives 28800.
    return primaryScreen().width() * scale_.across;
}

double QtFormsHost::screenHeight() const
{
    return primaryScreen().height() * scale_.down;
}

double QtFormsHost::windowWidth() const
{
    return window_.width() * scale_.across;
}

double QtFormsHost::windowHeight() const
{
    return window_.height() * scale_.down;
}

void QtFormsHost::setWindowLeft(std::int32_t twips)
{
    // The primary screen need not start at 0 on a desktop of several screens, so its origin is
    // added. The other coordinate is passed back unchanged.
    window_.move(primaryScreen().x() + scale_.pixelsAcross(twips), window_.y());
}

void QtFormsHost::setWindowTop(std::int32_t twips)
{
    window_.move(window_.x(), primaryScreen().y() + scale_.pixelsDown(twips));
}

void QtFormsHost::addListItem(std::u16string_view text)
{
    window_.list().add(toQString(text));
}

std::u16string QtFormsHost::listText() const
{
    return toU16String(window_.list().selectedText());
}

void QtFormsHost::changeDirectory(std::u16string_view path)
{
    directories_.change(path);
}

double QtFormsHost::launchProgram(std::u16string_view commandLine, int windowStyle)
{
    return posix::launchProgram(commandLine, windowStyle);
}

void QtFormsHost::endProgram()
{
    // The flag is needed besides the exit call, which does nothing while no event loop runs, as
    // during Load.
    ended_ = true;
    QCoreApplication::exit(0);
}

} // namespace host::qt

/*
 * Carries each window event to its handler: the window's one signal and load both go through
 * raise, which runs the handler against the host and turns an escaped error into a report and a
 * false result.
 */
#include <host/qt/menu.h>

#include <host/qt/qt_text.h>

#include <QGuiApplication>
#include <QScreen>

#include <filesystem>
#include <utility>

namespace host::qt {

// A QGuiApplication must already exist, as the primary screen is read here. The scale is
// initialised before the window and the host that take it.
Menu::Menu(const launcher::WindowDescription& description, std::span<const launcher::EventBinding> bindings,
           ErrorReport report)
    : description_(description), bindings_(bindings), report_(std::move(report)),
      scale_(TwipsPerPixel::of(*QGuiApplication::primaryScreen())), window_(description, scale_),
      host_(window_, scale_, std::filesystem::current_path())
{
    QObject::connect(&window_, &MenuWindow::controlEvent, &window_,
                     [this](std::string_view control, launcher::EventKind event) { raise(control, event, &window_); });
}

bool Menu::load()
{
    return raise(description_.name, launcher::EventKind::Load, nullptr);
}

void Menu::show()
{
    window_.show();
    // Without a window manager nothing else gives the window the keyboard.
    window_.activateWindow();
}

bool Menu::raise(std::string_view object, launcher::EventKind event, QWidget* reportOver)
{
    // No handler runs, so nothing has failed and the result is true.
    if (host_.ended())
        return true;
    const auto error = launcher::raiseEvent(bindings_, host_, object, event);
    if (error)
        report_(reportOver, toQString(description_.caption), QString::fromUtf8(error->what()));
    return !error;
}

} // namespace host::qt

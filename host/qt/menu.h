#pragma once

#include <host/qt/menu_window.h>
#include <host/qt/qt_forms_host.h>
#include <host/qt/twips_per_pixel.h>
#include <launcher/mainmenus.h>

#include <QString>

#include <functional>
#include <span>
#include <string_view>

namespace host::qt {

// The menu on Qt: the window built from its description, the host its
// handlers are served by, and the raising of the window's events through
// the bindings it is given.
class Menu final {
  public:
    // Shows the user an error that escaped a handler, modally over the
    // window; null while the window is not yet shown.
    using ErrorReport = std::function<void(QWidget* window, const QString& caption, const QString& message)>;

    // The screen is the primary one and the drive root the current directory.
    Menu(const launcher::WindowDescription& description, std::span<const launcher::EventBinding> bindings,
         ErrorReport report);

    // Raises Load on the hidden window. False when it raised an error, which
    // has been reported: the program then ends without showing the window.
    [[nodiscard]] bool load();
    // Shows the window with the focus in the first control in tab order.
    void show();

    [[nodiscard]] MenuWindow& window() { return window_; }
    [[nodiscard]] QtFormsHost& host() { return host_; }
    [[nodiscard]] bool ended() const { return host_.ended(); }

  private:
    // False when the handler raised an error, which has been reported.
    bool raise(std::string_view object, launcher::EventKind event, QWidget* reportOver);

    const launcher::WindowDescription& description_;
    std::span<const launcher::EventBinding> bindings_;
    ErrorReport report_;
    TwipsPerPixel scale_;
    MenuWindow window_;
    QtFormsHost host_;
};

} // namespace host::qt

#pragma once

#include <host/qt/twips_per_pixel.h>
#include <launcher/mainmenus.h>

#include <QPixmap>
#include <QWidget>

#include <string_view>

namespace host::qt {

class ListBox;

// The window built from its stored description: borderless and of fixed
// size, the picture at its top-left corner, the controls named and placed
// as described, in their tab order. It is created hidden.
class MenuWindow final : public QWidget {
    Q_OBJECT

  public:
    MenuWindow(const launcher::WindowDescription& description, TwipsPerPixel scale);

    // The description's list box, which the host's list calls serve.
    [[nodiscard]] ListBox& list() const { return *list_; }

  signals:
    // A button's click or the list's double-click, by the control's name.
    void controlEvent(std::string_view control, launcher::EventKind event);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap picture_;
    ListBox* list_ = nullptr; // a child, owned by the window
};

} // namespace host::qt

#include <host/qt/menu_window.h>

#include <host/qt/background_picture.h>
#include <host/qt/command_button.h>
#include <host/qt/list_box.h>
#include <host/qt/qt_text.h>
#include <host/qt/x11_window_hints.h>

#include <QPainter>

#include <algorithm>
#include <utility>
#include <vector>

namespace host::qt {

namespace {

// The background pictures are built in under this prefix (host/qt/CMakeLists.txt).
const QString picturePrefix = QStringLiteral(":/pictures/");

} // namespace

MenuWindow::MenuWindow(const launcher::WindowDescription& description, TwipsPerPixel scale)
    // The only border style there is, none: no border and no title bar. The
    // buttons a title bar would hold imply one in Qt, so the window manager is
    // told what the window allows in declareWindowManagerHints.
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      picture_(loadBackgroundPicture(picturePrefix + nameToQString(description.picture)))
{
    setObjectName(nameToQString(description.name));
    setWindowTitle(toQString(description.caption));
    setFixedSize(scale.pixelsAcross(description.width), scale.pixelsDown(description.height));

    std::vector<std::pair<int, QWidget*>> tabOrder;
    for (const launcher::ControlDescription& control : description.controls) {
        QWidget* widget = nullptr;
        if (control.kind == launcher::ControlKind::ListBox) {
            list_ = new ListBox(control.sorted, this);
            connect(list_, &QListWidget::doubleClicked, this,
                    [this, name = control.name] { emit controlEvent(name, launcher::EventKind::DblClick); });
            widget = list_;
        } else {
            auto* button = new CommandButton(toQString(control.caption), this);
            connect(button, &QPushButton::clicked, this,
                    [this, name = control.name] { emit controlEvent(name, launcher::EventKind::Click); });
            widget = button;
        }
        widget->setObjectName(nameToQString(control.name));
        widget->setGeometry(scale.pixelsAcross(control.left), scale.pixelsDown(control.top),
                            scale.pixelsAcross(control.width), scale.pixelsDown(control.height));
        tabOrder.emplace_back(control.tabIndex, widget);
    }
    std::sort(tabOrder.begin(), tabOrder.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
    // Taken when the window is first activated.
    tabOrder.front().second->setFocus(Qt::OtherFocusReason);

    declareWindowManagerHints(*this, description);
}

void MenuWindow::paintEvent(QPaintEvent* /*event*/)
{
    // Unscaled: where the window is larger than the picture, the rest shows
    // the window's background.
    QPainter(this).drawPixmap(0, 0, picture_);
}

} // namespace host::qt

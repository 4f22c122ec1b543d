#pragma once

#include <launcher/mainmenus.h>

class QWidget;

namespace host::qt {

// Tells an X11 window manager what Qt's window flags cannot: that the window
// has no taskbar button unless described with one, and that it can be
// closed but neither moved nor resized, nor minimised or maximised unless
// described with those buttons. Creates the native window, which must not
// be mapped yet. Does nothing on other platforms.
void declareWindowManagerHints(QWidget& window, const launcher::WindowDescription& description);

} // namespace host::qt

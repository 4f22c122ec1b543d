#pragma once

#include <QApplication>

#include <memory>

namespace host::qt {

// The application with Qt's high-DPI scaling off, so that a widget's pixels
// are the screen's own and the window's twips map to them one for one. The
// environment is left exactly as it was.
[[nodiscard]] std::unique_ptr<QApplication> makeDevicePixelApplication(int& argc, char** argv);

} // namespace host::qt

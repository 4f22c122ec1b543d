#pragma once

#include <QPixmap>
#include <QString>

namespace host::qt {

// The window's background picture from the built-in resources.
[[nodiscard]] QPixmap loadBackgroundPicture(const QString& resourcePath);

} // namespace host::qt

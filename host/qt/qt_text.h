#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace host::qt {

// The menu's text is 16-bit like QString's; object and picture names are
// ASCII.
[[nodiscard]] QString toQString(std::u16string_view text);
[[nodiscard]] QString nameToQString(std::string_view name);
[[nodiscard]] std::u16string toU16String(const QString& text);

} // namespace host::qt

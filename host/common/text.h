#pragma once

#include <string>
#include <string_view>

namespace host {

// The menu's text is 16-bit; the system's file names and logs are UTF-8.
[[nodiscard]] std::string toUtf8(std::u16string_view text);

} // namespace host

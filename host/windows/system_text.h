#pragma once

#include <string>
#include <string_view>

namespace host::windows {

// The menu's text is UTF-16 and so is the system's wchar_t: the conversions
// copy code units one for one.
[[nodiscard]] std::wstring toWide(std::u16string_view text);
[[nodiscard]] std::u16string fromWide(std::wstring_view text);

// Error messages travel as UTF-8 (launcher::HostError) and are shown as UTF-16.
[[nodiscard]] std::wstring wideFromUtf8(std::string_view text);
[[nodiscard]] std::string utf8FromWide(std::wstring_view text);

// The system's own wording for an error code, as UTF-8, without the line
// break it ends with.
[[nodiscard]] std::string systemReason(unsigned long errorCode);

} // namespace host::windows

/*
 * Converts text between the launcher's encodings and the system's, and words system error codes
 * for messages.
 */
#include <host/windows/system_text.h>

#include <host/common/text.h>

#include <windows.h>

#include <array>

namespace host::windows {

std::wstring toWide(std::u16string_view text)
{
    return {text.begin(), text.end()};
}

std::u16string fromWide(std::wstring_view text)
{
    return {text.begin(), text.end()};
}

std::wstring wideFromUtf8(std::string_view text)
{
    // MultiByteToWideChar fails on a length of zero, so empty text is answered here. Otherwise the
    // first call measures and the second converts; as the length is explicit, no terminating null
    // is counted.
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

std::string utf8FromWide(std::wstring_view text)
{
    return host::toUtf8(fromWide(text));
}

std::string systemReason(unsigned long errorCode)
{
    std::array<wchar_t, 512> buffer{};
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, errorCode,
                                        0, buffer.data(), static_cast<DWORD>(buffer.size()), nullptr);
    std::wstring_view reason(buffer.data(), length);
    while (!reason.empty() && (reason.back() == L'\n' || reason.back() == L'\r' || reason.back() == L' '))
        reason.remove_suffix(1);
    // FormatMessageW returns 0 when it has no text for the code, which leaves the view empty; code
    // 1234 would then read "system error 1234".
    if (reason.empty())
        return "system error " + std::to_string(errorCode);
    return utf8FromWide(reason);
}

} // namespace host::windows

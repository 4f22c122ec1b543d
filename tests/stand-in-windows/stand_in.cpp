// stakro-stand-in-windows: stands in for a game or for the word processor
// when the Windows menu is tested under Wine. It opens no window.
//
// When STAKRO_STAND_IN_LOG names a file, it appends one UTF-8 line to it:
//     ran <TAB> current directory <TAB> command line <LF>
// the command line exactly as the system passed it (GetCommandLineW). When
// STAKRO_STAND_IN_HOLD names a file as well, it then waits until that file
// exists (two minutes at most) and appends
//     released <TAB> current directory <TAB> command line <LF>
// so that a test can tell it kept running after whatever started it ended.
#include <windows.h>

#include <optional>
#include <string>

namespace {

std::optional<std::wstring> environmentVariable(const wchar_t* name)
{
    const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
    if (size == 0)
        return std::nullopt;
    std::wstring value(size, L'\0');
    value.resize(GetEnvironmentVariableW(name, value.data(), size));
    return value;
}

std::string utf8(const std::wstring& text)
{
    if (text.empty())
        return {};
    const int length = static_cast<int>(text.size());
    std::string out(
        static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr)),
        '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, out.data(), static_cast<int>(out.size()), nullptr, nullptr);
    return out;
}

std::wstring currentDirectory()
{
    std::wstring current(GetCurrentDirectoryW(0, nullptr), L'\0');
    current.resize(GetCurrentDirectoryW(static_cast<DWORD>(current.size()), current.data()));
    return current;
}

// One write of the whole line to a file opened for appending only, so that
// lines of stand-ins running at once never interleave.
void record(const std::wstring& log, const char* event)
{
    const std::string line =
        std::string(event) + '\t' + utf8(currentDirectory()) + '\t' + utf8(GetCommandLineW()) + '\n';
    const HANDLE file = CreateFileW(log.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    CloseHandle(file);
}

bool waitForFile(const std::wstring& path)
{
    constexpr DWORD pollMilliseconds = 50;
    constexpr int polls = 2 * 60 * 1000 / pollMilliseconds;
    for (int poll = 0; poll < polls; ++poll) {
        if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES)
            return true;
        Sleep(pollMilliseconds);
    }
    return false;
}

} // namespace

int main()
{
    const auto log = environmentVariable(L"STAKRO_STAND_IN_LOG");
    if (!log)
        return 0;
    record(*log, "ran");
    if (const auto hold = environmentVariable(L"STAKRO_STAND_IN_HOLD"); hold && waitForFile(*hold))
        record(*log, "released");
    return 0;
}

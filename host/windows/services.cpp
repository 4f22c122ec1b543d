/*
 * Changes the current directory and starts programs through the system, turning a failure into a
 * HostError that says what was tried, where and why.
 */
#include <host/windows/services.h>

#include <host/windows/system_text.h>

#include <launcher/forms_host.h>

#include <host/common/text.h>

#include <windows.h>

#include <string>

namespace host::windows {

namespace {

std::wstring fullPath(const std::wstring& path)
{
    // The first call returns the size with the terminating null, the second the length without it:
    // 10, then 9, for C:\stakro. currentDirectory() works the same way.
    std::wstring full(GetFullPathNameW(path.c_str(), 0, nullptr, nullptr), L'\0');
    full.resize(GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr));
    return full;
}

std::wstring currentDirectory()
{
    std::wstring current(GetCurrentDirectoryW(0, nullptr), L'\0');
    current.resize(GetCurrentDirectoryW(static_cast<DWORD>(current.size()), current.data()));
    return current;
}

} // namespace

void changeDirectory(std::u16string_view path)
{
    const std::wstring wide = toWide(path);
    if (SetCurrentDirectoryW(wide.c_str()))
        return;
    // Saved before fullPath() makes system calls of its own, which could overwrite it.
    const DWORD error = GetLastError();
    throw launcher::HostError("Cannot open the folder " + host::toUtf8(path) + " (" + utf8FromWide(fullPath(wide)) +
                              "): " + systemReason(error));
}

double launchProgram(std::u16string_view commandLine, int windowStyle)
{
    std::wstring command = toWide(commandLine); // the system may write into it
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(windowStyle);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        const DWORD error = GetLastError();
        // Without a space, find gives npos and substr keeps the whole text; "write.exe
        // Contest.doc" gives "write.exe".
        const std::u16string_view program = commandLine.substr(0, commandLine.find(u' '));
        throw launcher::HostError("Cannot start " + host::toUtf8(program) + " in " + utf8FromWide(currentDirectory()) +
                                  ": " + systemReason(error));
    }
    // Closing the handles does not end the program; it only gives up the menu's hold on it.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<double>(process.dwProcessId);
}

} // namespace host::windows

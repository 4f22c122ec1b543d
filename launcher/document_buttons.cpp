#include <launcher/mainmenus.h>

#include <string_view>

namespace launcher {

namespace {

constexpr std::u16string_view driveRoot = u"\\";
constexpr std::u16string_view registrationCommand = u"write.exe Registration.doc";
constexpr std::u16string_view contestCommand = u"write.exe Contest.doc";

// The word processor takes the document's bare name relative to the
// current directory, so the drive's root is made current first.
void openDocument(FormsHost& host, std::u16string_view commandLine)
{
    host.changeDirectory(driveRoot);
    static_cast<void>(host.launchProgram(commandLine, normalFocusedWindow));
}

} // namespace

void registerClick(FormsHost& host)
{
    openDocument(host, registrationCommand);
}

void contestClick(FormsHost& host)
{
    openDocument(host, contestCommand);
}

void exitBtnClick(FormsHost& host)
{
    host.endProgram();
}

} // namespace launcher

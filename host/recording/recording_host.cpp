/*
 * Plays a forms host without a window: calls from handlers are written to a log, and answers come
 * from the played screen and from what a test has set. raise drives the handlers and collects
 * their errors as reports.
 */
#include <host/recording/recording_host.h>

#include <host/common/text.h>

#include <cmath>

namespace host {

// The size is rounded to whole pixels, so the width told later can differ from the description's:
// at 15 twips per pixel, 1000 twips become 67 pixels and are told as 1005.
RecordingHost::RecordingHost(Screen screen, const launcher::WindowDescription& window)
    : screen_(screen), windowWidthPixels_(std::round(window.width / screen.twipsPerPixel)),
      windowHeightPixels_(std::round(window.height / screen.twipsPerPixel))
{
}

void RecordingHost::raise(std::string_view object, launcher::EventKind event)
{
    if (ended_)
        return;
    // The bindings are fixed, whichever window description was given.
    if (const auto error = launcher::raiseEvent(launcher::MainmenusBindings, *this, object, event)) {
        reports_.emplace_back(error->what());
        if (event == launcher::EventKind::Load)
            ended_ = true;
    }
}

void RecordingHost::refuseDirectory(const std::u16string& path, std::string reason)
{
    // The path must later match exactly; refusing it again replaces the reason.
    refusedDirectories_[path] = std::move(reason);
}

void RecordingHost::refuseCommand(const std::u16string& commandLine, std::string reason)
{
    refusedCommands_[commandLine] = std::move(reason);
}

double RecordingHost::screenWidth() const
{
    log("screenWidth");
    return screen_.widthPixels * screen_.twipsPerPixel;
}

double RecordingHost::screenHeight() const
{
    log("screenHeight");
    return screen_.heightPixels * screen_.twipsPerPixel;
}

double RecordingHost::windowWidth() const
{
    log("windowWidth");
    return windowWidthPixels_ * screen_.twipsPerPixel;
}

double RecordingHost::windowHeight() const
{
    log("windowHeight");
    return windowHeightPixels_ * screen_.twipsPerPixel;
}

void RecordingHost::setWindowLeft(std::int32_t twips)
{
    // Only logged: the played window keeps no position.
    log("setWindowLeft " + std::to_string(twips));
}

void RecordingHost::setWindowTop(std::int32_t twips)
{
    log("setWindowTop " + std::to_string(twips));
}

void RecordingHost::addListItem(std::u16string_view text)
{
    log("addListItem " + toUtf8(text));
}

std::u16string RecordingHost::listText() const
{
    log("listText");
    return selection_;
}

void RecordingHost::changeDirectory(std::u16string_view path)
{
    // Logged before the refusal is looked up, so a refused call shows in the log too.
    log("changeDirectory " + toUtf8(path));
    if (const auto refused = refusedDirectories_.find(std::u16string{path}); refused != refusedDirectories_.end())
        throw launcher::HostError(refused->second);
    // Reached only when the folder is accepted; a refused one leaves the current folder as it was.
    currentDirectory_ = path;
}

double RecordingHost::launchProgram(std::u16string_view commandLine, int windowStyle)
{
    log("launchProgram " + toUtf8(commandLine) + " style " + std::to_string(windowStyle) + " from " +
        toUtf8(currentDirectory_));
    if (const auto refused = refusedCommands_.find(std::u16string{commandLine}); refused != refusedCommands_.end())
        throw launcher::HostError(refused->second);
    // The first launch gives 1000, the next 1001; a refused launch uses up no number.
    return nextTask_++;
}

void RecordingHost::endProgram()
{
    log("endProgram");
    // Stops later events only. The handler that called this runs on, and its further calls are
    // still logged.
    ended_ = true;
}

} // namespace host

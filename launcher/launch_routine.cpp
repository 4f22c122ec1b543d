#include <launcher/catalogue.h>
#include <launcher/mainmenus.h>

namespace launcher {

void launchRoutine(FormsHost& host)
{
    const auto entry = findByTitle(host.listText());
    if (!entry)
        return; // nothing selected: nothing changes
    host.changeDirectory(folderPath(*entry));
    // The menu keeps no record of what it launched.
    static_cast<void>(host.launchProgram(entry->program, normalFocusedWindow));
}

} // namespace launcher

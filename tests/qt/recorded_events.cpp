/*
 * Each test handler appends the control's name and the host's current list text to one
 * function-local static list. That list lasts for the whole process, so events stay in it until a
 * caller clears it.
 */
#include "recorded_events.h"

#include <host/common/text.h>

#include <string_view>

namespace {

// Event and control index are template arguments, so each instantiation is a plain function that
// fits the binding table.
template <launcher::EventKind event, std::size_t control> void record(launcher::FormsHost& host)
{
    const std::string_view kind = event == launcher::EventKind::Click ? "Click " : "DblClick ";
    recordedEvents().push_back(std::string(kind) + std::string(launcher::Mainmenus.controls[control].name) + ": " +
                               host::toUtf8(host.listText()));
}

using enum launcher::EventKind;

} // namespace

std::vector<std::string>& recordedEvents()
{
    static std::vector<std::string> events;
    return events;
}

const std::array<launcher::EventBinding, 6> recordingBindings = {{
    {"Mainmenus", Load, &launcher::mainmenusLoad},
    {"proggy", DblClick, &record<DblClick, 0>},
    {"Run", Click, &record<Click, 1>},
    {"exit_btn", Click, &record<Click, 2>},
    {"register", Click, &record<Click, 3>},
    {"contest", Click, &record<Click, 4>},
}};

/*
 * Describes the menu's window as data and connects its events to their handlers. The platform's
 * window is built from Mainmenus and passes each event to raiseEvent, which looks the handler up
 * by object name and event kind and runs it on the host.
 */
#include <launcher/mainmenus.h>

#include <algorithm>

namespace launcher {

const WindowDescription Mainmenus = {
    .name = "Mainmenus",
    .caption = u"Stakro Gallery",
    .left = 1725,
    .top = 1830,
    .width = 8100,
    .height = 5700,
    .borderStyle = BorderStyle::None,
    .maxButton = false,
    .minButton = false,
    .showInTaskbar = false,
    .picture = "title",
    .controls = {{
        {"proggy", ControlKind::ListBox, u"", 360, 1680, 5775, 3375, 0, true},
        {"Run", ControlKind::CommandButton, u"Run", 6465, 1680, 1365, 570, 1, false},
        {"exit_btn", ControlKind::CommandButton, u"Exit", 6480, 4440, 1365, 570, 2, false},
        {"register", ControlKind::CommandButton, u"Register", 6480, 2640, 1365, 555, 3, false},
        {"contest", ControlKind::CommandButton, u"Stakro Contest", 6465, 3600, 1365, 555, 4, false},
    }},
};

// The names must match those in Mainmenus exactly, since an event without a binding is silently
// ignored. Run and a double-click in the list share one handler.
const std::array<EventBinding, 6> MainmenusBindings = {{
    {"Mainmenus", EventKind::Load, &mainmenusLoad},
    {"Run", EventKind::Click, &launchRoutine},
    {"proggy", EventKind::DblClick, &launchRoutine},
    {"register", EventKind::Click, &registerClick},
    {"contest", EventKind::Click, &contestClick},
    {"exit_btn", EventKind::Click, &exitBtnClick},
}};

Handler handlerFor(std::span<const EventBinding> bindings, std::string_view object, EventKind event)
{
    const auto found = std::find_if(bindings.begin(), bindings.end(), [&](const EventBinding& binding) {
        return binding.object == object && binding.event == event;
    });
    return found == bindings.end() ? nullptr : found->handler;
}

// An empty result means that the handler succeeded or that none is bound. Only HostError is caught
// and handed back for the host to report; an exception of another type passes through to the
// caller.
std::optional<HostError> raiseEvent(std::span<const EventBinding> bindings, FormsHost& host, std::string_view object,
                                    EventKind event)
{
    const Handler handler = handlerFor(bindings, object, event);
    if (handler == nullptr)
        return std::nullopt;
    try {
        handler(host);
    } catch (const HostError& error) {
        return error;
    }
    return std::nullopt;
}

} // namespace launcher

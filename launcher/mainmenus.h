#pragma once

#include <launcher/forms_host.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace launcher {

// The menu's one window: its stored description, its handlers and the
// bindings of handlers to events. A host builds the window from this data.

using Twips = std::int32_t;

enum class ControlKind { ListBox, CommandButton };

struct ControlDescription {
    std::string_view name;
    ControlKind kind;
    std::u16string_view caption; // empty for the list box, which has none
    Twips left;                  // from the window's top-left corner
    Twips top;
    Twips width;
    Twips height;
    int tabIndex;
    bool sorted; // list box only: the host keeps its items in sorted order
};

enum class BorderStyle { None = 0 };

struct WindowDescription {
    std::string_view name;
    std::u16string_view caption; // known to the system, drawn nowhere
    Twips left;                  // replaced by Load before the window shows
    Twips top;
    Twips width;
    Twips height;
    BorderStyle borderStyle;
    bool maxButton;
    bool minButton;
    bool showInTaskbar;
    std::string_view picture; // the background picture's asset file name
    std::array<ControlDescription, 5> controls;
};

extern const WindowDescription Mainmenus;

enum class EventKind { Load, Click, DblClick };

using Handler = void (*)(FormsHost&);

struct EventBinding {
    std::string_view object;
    EventKind event;
    Handler handler;
};

// Centres the window on the screen, then fills the list in catalogue order.
void mainmenusLoad(FormsHost& host);
// Run's click and the list's double-click: launches the selected title's game.
void launchRoutine(FormsHost& host);
// The document buttons open their document from the drive's root folder.
void registerClick(FormsHost& host);
void contestClick(FormsHost& host);
void exitBtnClick(FormsHost& host);

extern const std::array<EventBinding, 6> MainmenusBindings;

// The handler bound to an object's event, or nullptr when none is.
[[nodiscard]] Handler handlerFor(std::span<const EventBinding> bindings, std::string_view object, EventKind event);

// Runs the handler bound to an object's event, if one is. The handlers trap
// nothing: an error that escapes one is given back for the host to report.
[[nodiscard]] std::optional<HostError> raiseEvent(std::span<const EventBinding> bindings, FormsHost& host,
                                                  std::string_view object, EventKind event);

} // namespace launcher

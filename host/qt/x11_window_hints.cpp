#include <host/qt/x11_window_hints.h>

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace host::qt {

namespace {

// _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
constexpr std::uint32_t motifHintsFunctions = 1U << 0;
constexpr std::uint32_t motifHintsDecorations = 1U << 1;
constexpr std::uint32_t motifFunctionMinimize = 1U << 3;
constexpr std::uint32_t motifFunctionMaximize = 1U << 4;
constexpr std::uint32_t motifFunctionClose = 1U << 5;

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

} // namespace

void declareWindowManagerHints(QWidget& window, const launcher::WindowDescription& description)
{
    // The offscreen platform answers to the X11 interface too, without windows on a server.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr)
        return;
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());

    // Qt merges its own states into the property when it maps the window.
    if (!description.showInTaskbar) {
        const xcb_atom_t skipTaskbar = internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
        xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, internAtom(connection, "_NET_WM_STATE"),
                            XCB_ATOM_ATOM, 32, 1, &skipTaskbar);
    }

    // Qt declares no functions for a borderless window, which leaves the
    // window manager free to offer them all.
    std::uint32_t functions = motifFunctionClose;
    if (description.minButton)
        functions |= motifFunctionMinimize;
    if (description.maxButton)
        functions |= motifFunctionMaximize;
    const std::array<std::uint32_t, 5> motifHints = {motifHintsFunctions | motifHintsDecorations, functions, 0, 0, 0};
    const xcb_atom_t motifAtom = internAtom(connection, "_MOTIF_WM_HINTS");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, motifAtom, motifAtom, 32,
                        static_cast<std::uint32_t>(motifHints.size()), motifHints.data());
    xcb_flush(connection);
}

} // namespace host::qt

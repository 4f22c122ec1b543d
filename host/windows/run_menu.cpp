#include <host/run_menu.h>

#include <host/windows/menu_window.h>
#include <host/windows/system_text.h>

#include <windows.h>

namespace host {

int runMenu(int, char**, const launcher::WindowDescription& window, std::span<const launcher::EventBinding> bindings)
{
    // Real pixels at the screen's own resolution, as the twips are reckoned
    // from it, rather than a 96 dpi window the system scales up.
    SetProcessDPIAware();
    try {
        windows::MenuWindow menu(GetModuleHandleW(nullptr), window, bindings);
        return menu.run();
    } catch (const launcher::HostError& error) {
        MessageBoxW(nullptr, windows::wideFromUtf8(error.what()).c_str(), windows::toWide(window.caption).c_str(),
                    MB_OK | MB_ICONEXCLAMATION);
        return 1;
    }
}

} // namespace host

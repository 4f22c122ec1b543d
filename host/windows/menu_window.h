#pragma once

#include <launcher/forms_host.h>
#include <launcher/mainmenus.h>

#include <windows.h>

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace host::windows {

// The menu's window built with the Windows API from its stored description,
// and the forms host its handlers call. Sizes are real pixels of the screen's
// logical resolution: 1440 twips to the inch.
class MenuWindow final : public launcher::FormsHost {
  public:
    MenuWindow(HINSTANCE instance, const launcher::WindowDescription& description,
               std::span<const launcher::EventBinding> bindings);
    ~MenuWindow() override;
    MenuWindow(const MenuWindow&) = delete;
    MenuWindow& operator=(const MenuWindow&) = delete;

    // Raises Load, shows the window with the focus in the first control of
    // the tab order and runs it until the program ends. Returns the exit
    // code: 1 when Load failed, in which case the window never shows.
    [[nodiscard]] int run();

    // FormsHost
    [[nodiscard]] double screenWidth() const override;
    [[nodiscard]] double screenHeight() const override;
    [[nodiscard]] double windowWidth() const override;
    [[nodiscard]] double windowHeight() const override;
    void setWindowLeft(std::int32_t twips) override;
    void setWindowTop(std::int32_t twips) override;
    void addListItem(std::u16string_view text) override;
    [[nodiscard]] std::u16string listText() const override;
    void changeDirectory(std::u16string_view path) override;
    double launchProgram(std::u16string_view commandLine, int windowStyle) override;
    void endProgram() override;

  private:
    struct GdiDeleter {
        void operator()(HGDIOBJ object) const { DeleteObject(object); }
    };
    template <typename Handle> using GdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, GdiDeleter>;

    struct Control {
        HWND handle;
        const launcher::ControlDescription* description;
    };

    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK buttonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR);
    LRESULT handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    void createControls(HINSTANCE instance);
    void command(int id, int notification);
    void raise(std::string_view object, launcher::EventKind event);
    void report(const launcher::HostError& error) const;
    void paint() const;
    void move() const;
    [[nodiscard]] std::u16string itemText(int index) const;

    const launcher::WindowDescription& description_;
    std::span<const launcher::EventBinding> bindings_;
    double twipsPerPixelX_;
    double twipsPerPixelY_;
    int left_;
    int top_;
    int width_;
    int height_;
    GdiObject<HBITMAP> picture_;
    SIZE pictureSize_{};
    GdiObject<HFONT> font_;
    HWND window_ = nullptr;
    std::vector<Control> controls_; // in tab order; a control's id is 100 + its place here
    const Control* list_ = nullptr;
    HWND focus_ = nullptr; // the control that gets the focus back when the window is activated again
    bool ended_ = false;
    int exitCode_ = 0;
};

} // namespace host::windows

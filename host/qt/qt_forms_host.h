#pragma once

#include <host/posix/current_directory.h>
#include <host/qt/twips_per_pixel.h>
#include <launcher/forms_host.h>

#include <filesystem>

namespace host::qt {

class MenuWindow;

// The forms host on Qt: the screen and the window in twips at the primary
// screen's twips per pixel, the window's list, and the POSIX services.
class QtFormsHost final : public launcher::FormsHost {
  public:
    // The drive root is the folder current when the menu started.
    QtFormsHost(MenuWindow& window, TwipsPerPixel scale, std::filesystem::path driveRoot);

    // Once ended, the program raises no further event.
    [[nodiscard]] bool ended() const { return ended_; }

    // launcher::FormsHost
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
    MenuWindow& window_;
    TwipsPerPixel scale_;
    posix::CurrentDirectoryService directories_;
    bool ended_ = false;
};

} // namespace host::qt

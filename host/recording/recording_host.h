#pragma once

#include <launcher/forms_host.h>
#include <launcher/mainmenus.h>

#include <map>
#include <string>
#include <vector>

namespace host {

// The screen a recording host plays: its size in pixels and its twips per pixel.
struct PlayedScreen {
    double widthPixels = 640;
    double heightPixels = 480;
    double twipsPerPixel = 15;
};

// A forms host for tests: it plays any screen, logs every call in order and
// lets a test pick the list's selection and refuse folders or programs.
class RecordingHost final : public launcher::FormsHost {
  public:
    using Screen = PlayedScreen;

    explicit RecordingHost(Screen screen = {}, const launcher::WindowDescription& window = launcher::Mainmenus);

    // Raises an object's event as a host does: an error that escapes the
    // handler is reported; one during Load also ends the program. Once the
    // program has ended, nothing more is raised.
    void raise(std::string_view object, launcher::EventKind event);

    void select(std::u16string text) { selection_ = std::move(text); }
    void refuseDirectory(const std::u16string& path, std::string reason);
    void refuseCommand(const std::u16string& commandLine, std::string reason);

    [[nodiscard]] const std::vector<std::string>& calls() const { return calls_; }
    [[nodiscard]] const std::vector<std::string>& reports() const { return reports_; }
    [[nodiscard]] const std::u16string& currentDirectory() const { return currentDirectory_; }
    [[nodiscard]] bool ended() const { return ended_; }
    void clearCalls() { calls_.clear(); }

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
    void log(std::string call) const { calls_.push_back(std::move(call)); }

    Screen screen_;
    double windowWidthPixels_;
    double windowHeightPixels_;
    mutable std::vector<std::string> calls_; // queries are logged too
    std::vector<std::string> reports_;
    std::u16string selection_;
    std::u16string currentDirectory_ = u"\\";
    std::map<std::u16string, std::string> refusedDirectories_;
    std::map<std::u16string, std::string> refusedCommands_;
    double nextTask_ = 1000;
    bool ended_ = false;
};

} // namespace host

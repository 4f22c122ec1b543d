#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace launcher {

// What a failed host operation raises. The handlers trap nothing: the host
// that raised the event catches it and reports what() to the user.
class HostError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A normal window that takes the focus: the only style the menu asks for.
inline constexpr int normalFocusedWindow = 1;

// The services the window's handlers call, in standard types only. Sizes
// and places are twips (1/1440 inch); text is 16-bit.
class FormsHost {
  public:
    virtual ~FormsHost() = default;

    // The whole primary screen, and the window as it was built.
    [[nodiscard]] virtual double screenWidth() const = 0;
    [[nodiscard]] virtual double screenHeight() const = 0;
    [[nodiscard]] virtual double windowWidth() const = 0;
    [[nodiscard]] virtual double windowHeight() const = 0;
    // From the primary screen's top-left corner; never clamped.
    virtual void setWindowLeft(std::int32_t twips) = 0;
    virtual void setWindowTop(std::int32_t twips) = 0;

    // The list box keeps its items sorted; the text is added unchanged.
    virtual void addListItem(std::u16string_view text) = 0;
    // The selected item's text exactly as added; empty when none is selected.
    [[nodiscard]] virtual std::u16string listText() const = 0;

    // "\" or "\stakro\<folder>", taken from the root of the current drive.
    // Raises HostError and leaves the current directory as it was on failure.
    virtual void changeDirectory(std::u16string_view path) = 0;
    // A program's bare file name, optionally a space and one argument. Does
    // not wait; returns the task identifier. Raises HostError when the
    // program does not start.
    virtual double launchProgram(std::u16string_view commandLine, int windowStyle) = 0;

    // Ends the program at once: no further event is raised.
    virtual void endProgram() = 0;
};

} // namespace launcher

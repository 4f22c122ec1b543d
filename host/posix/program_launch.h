#pragma once

#include <string_view>

namespace host::posix {

// The program-launch service: the command line is split at its first space
// into a program name and at most one argument, passed as it stands (no
// shell, no quotes, no globbing). A bare name is looked for in the current
// directory, then on PATH. The program runs detached, inherits the current
// directory and the environment but no descriptor beyond 0, 1 and 2, and is
// never waited for. Returns its process id; raises launcher::HostError,
// naming the program and the system's reason, when it does not start.
// "write.exe" found nowhere is answered by xdg-open, found on PATH, opening
// the argument. The window style is not used (X11 offers nothing for it).
[[nodiscard]] double launchProgram(std::u16string_view commandLine, int windowStyle);

} // namespace host::posix

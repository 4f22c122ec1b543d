#pragma once

#include <string_view>

namespace host::windows {

// The current-directory service: the system's own, with the path as given,
// so "\stakro\Zaft" is taken from the root of the current drive and "\" is
// that root. Raises launcher::HostError naming the folder, where it was
// looked for and the system's reason; the current directory then stays as
// it was.
void changeDirectory(std::u16string_view path);

// The program-launch service: the system starts the command line as given,
// finding a bare program name by its own search (the current directory
// before the system's folders), shown in the window style asked for. Nothing
// is kept or waited for; returns the process id. Raises launcher::HostError
// naming the program, the current directory and the system's reason when the
// program does not start.
[[nodiscard]] double launchProgram(std::u16string_view commandLine, int windowStyle);

} // namespace host::windows

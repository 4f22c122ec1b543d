#pragma once

#include <filesystem>
#include <string_view>

namespace host::posix {

// The current-directory service where the platform has no drive letters:
// the folder that was current when the menu started stands for the root of
// the current drive, fixed for the life of the program.
class CurrentDirectoryService {
  public:
    explicit CurrentDirectoryService(std::filesystem::path driveRoot);

    // "\" is the drive root and "\stakro\Stakro-2000" is
    // <root>/stakro/Stakro-2000: backslashes separate folders. The process's
    // own current directory changes, so a launched program inherits it.
    // Raises launcher::HostError naming the folder and the system's reason,
    // with the current directory left as it was.
    void change(std::u16string_view path) const;

    [[nodiscard]] const std::filesystem::path& driveRoot() const { return driveRoot_; }

  private:
    std::filesystem::path driveRoot_;
};

} // namespace host::posix
